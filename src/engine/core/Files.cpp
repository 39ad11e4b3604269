/*
 * Finds, reads and writes files by paths that count from the resource folder unless they begin
 * with a slash. The folders are stored absolute and with a closing slash, so resolving is plain
 * joining; the resource folder must be set before relative paths are used.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace engine::files {
namespace {

std::string resources;
std::string writable;

std::string asFolder(const std::string& folder) {
    // Joining with an empty name adds the closing slash.
    return (fs::absolute(folder) / "").lexically_normal();
}

} // namespace

void setResourceFolder(std::string folder) {
    resources = asFolder(folder);
}

void setWritableFolder(std::string folder) {
    writable = asFolder(folder);
}

const std::string& writableFolder() {
    return writable;
}

std::string resolve(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : resources + std::string(path);
}

bool exists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(resolve(path), error);
}

std::optional<std::string> read(std::string_view path) {
    const std::string fullPath = resolve(path);
    std::error_code error;
    const auto size = fs::file_size(fullPath, error);
    if (!error) {
        std::string bytes(size, '\0');
        // Fails if fewer bytes arrive than the size promised, so half a file is not returned.
        if (std::ifstream(fullPath, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;
    }
    reportFault(path, "missing or unreadable");
    return std::nullopt;
}

bool write(std::string_view path, std::string_view bytes) {
    const fs::path target = resolve(path);
    // Lies beside the target, so that the rename stays within one folder and the old file remains
    // whole until then.
    const fs::path partial = target.string() + ".partial";
    std::error_code error;
    fs::create_directories(target.parent_path(), error);

    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so the stream is tested only afterwards.
    stream.close();
    if (stream) {
        fs::rename(partial, target, error);
        if (!error) return true;
    }
    fs::remove(partial, error);
    return false;
}

std::string sibling(std::string_view path, std::string_view name) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the folder is empty.
    return std::string(path.substr(0, path.rfind('/') + 1)).append(name);
}

} // namespace engine::files
