/*
 * Reads and writes whole files as bytes and lists folders, throwing with the path if a file cannot
 * be opened or written.
 */
#include "bake/core/Files.h"

#include "bake/core/Error.h"

#include <algorithm>
#include <fstream>

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) fail("cannot read {}", file.string());
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out write errors that the stream's destructor would swallow.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) fail("cannot write {}", file.string());
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
    }
    // Directory order is unspecified; the baker's stamp and the catalog's choice between rivals
    // need the same order in each run.
    std::ranges::sort(files);
    return files;
}

} // namespace bake
