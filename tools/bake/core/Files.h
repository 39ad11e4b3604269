#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);
/// Makes the file's folder if need be.
void writeFile(const fs::path& file, std::string_view bytes);
/// Every file below a folder, sorted and without hidden ones; none if there is no such folder.
std::vector<fs::path> filesBelow(const fs::path& folder);

} // namespace bake
