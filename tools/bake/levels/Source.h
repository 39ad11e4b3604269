#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake::levels {

/// A line of a level or library file.
struct Where {
    std::string file;
    int line = 0;
};

/// A fault in a level; the message starts with the file and the line.
struct LevelError : std::runtime_error {
    LevelError(const Where& where, std::string_view reason);
};

/// `name=text`, or a bare `text` with no name.
struct Argument {
    std::string name;
    std::string text;
};

/// One line of the level language, with the lines indented under it.
struct Statement {
    Where where;
    std::string command;
    std::vector<Argument> arguments;
    std::vector<Statement> block;
};

std::vector<Statement> parseSource(const std::string& text, const std::string& file);

} // namespace bake::levels
