#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The two folders the game uses. A relative path names a resource; an absolute path (a download) stands for itself.
namespace engine::files {

void setResourceFolder(std::string folder);
void setWritableFolder(std::string folder);
/// Absolute, and ending in a slash.
const std::string& writableFolder();

std::string resolve(std::string_view path);
bool exists(std::string_view path);
/// The file's bytes. A file that cannot be read is reported as a fault.
std::optional<std::string> read(std::string_view path);
/// Writes the whole file or nothing, making its folders as needed.
bool write(std::string_view path, std::string_view bytes);
/// The path of `name` in the folder of `path`: how one resource refers to another.
std::string sibling(std::string_view path, std::string_view name);

} // namespace engine::files
