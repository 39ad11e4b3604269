#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/// A line of the game's code that holds string literals.
struct SourceLine {
    std::string place; ///< file and number, for messages
    std::string text;

    /// Those that begin at or after this position, with their escapes as written.
    std::vector<std::string> literals(std::size_t from = 0) const {
        std::vector<std::string> found;
        for (std::size_t i = from; i < text.size() && text.compare(i, 2, "//") != 0; ++i) {
            if (text[i] != '"') continue;
            const std::size_t start = ++i;
            while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            found.push_back(text.substr(start, i - start));
        }
        return found;
    }
};

inline std::vector<SourceLine> gameSourceLines() {
    std::vector<SourceLine> lines;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCES)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        int number = 1;
        for (std::string text; std::getline(file, text); ++number)
            if (text.find('"') != text.npos && !text.starts_with("#include"))
                lines.push_back({entry.path().filename().string() + ':' + std::to_string(number), text});
    }
    return lines;
}
