#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// One line of a level or a sound source, with the lines indented under it.
struct OutlineLine {
    int number = 0;
    std::vector<std::string> words; ///< never empty
    std::vector<OutlineLine> block;
};

/// A line whose indent does not say where it belongs.
struct IndentError : std::runtime_error {
    IndentError(int line, const char* reason) : std::runtime_error(reason), line(line) {}
    int line;
};

/// The lines that are not indented. A word that starts with `#` begins a comment.
std::vector<OutlineLine> parseOutline(const std::string& text);

} // namespace bake
