#include "bake/levels/Source.h"

#include <fmt/format.h>

#include <sstream>

namespace bake::levels {
namespace {

struct Line {
    size_t indent = 0;
    Statement statement;
};

Argument parseArgument(const std::string& token) {
    const size_t equals = token.find('=');
    if (equals == std::string::npos) return {.text = token};
    return {.name = token.substr(0, equals), .text = token.substr(equals + 1)};
}

std::vector<Line> splitLines(const std::string& text, const std::string& file) {
    std::vector<Line> lines;
    std::istringstream input(text);
    Where where{file};
    for (std::string row; std::getline(input, row);) {
        ++where.line;
        std::istringstream tokens(row.substr(0, row.find('#')));
        Line line{row.find_first_not_of(' '), {where}};
        if (!(tokens >> line.statement.command)) continue;
        if (row[line.indent] == '\t') throw LevelError(where, "indent with spaces, not tabs");
        for (std::string token; tokens >> token;) line.statement.arguments.push_back(parseArgument(token));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<Statement> takeBlock(std::vector<Line>& lines, size_t& next, size_t indent) {
    std::vector<Statement> block;
    while (next < lines.size() && lines[next].indent >= indent) {
        Line& line = lines[next++];
        if (line.indent > indent) throw LevelError(line.statement.where, "the indent matches no line above");
        if (next < lines.size() && lines[next].indent > indent)
            line.statement.block = takeBlock(lines, next, lines[next].indent);
        block.push_back(std::move(line.statement));
    }
    return block;
}

} // namespace

LevelError::LevelError(const Where& where, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file, where.line, reason)) {}

std::vector<Statement> parseSource(const std::string& text, const std::string& file) {
    std::vector<Line> lines = splitLines(text, file);
    size_t next = 0;
    return takeBlock(lines, next, 0);
}

} // namespace bake::levels
