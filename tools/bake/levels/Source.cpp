/*
 * Turns the text of a level or library into a tree of statements. parseOutline finds the words and
 * the nesting, and statementsOf rebuilds that tree with the file and line in each statement, so
 * that later faults can name their place.
 */
#include "bake/levels/Source.h"

#include "bake/core/Outline.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake::levels {
namespace {

Argument parseArgument(const std::string& token) {
    // Splits at the first equals sign, so `a=b=c` has the name a and the text `b=c`.
    const size_t equals = token.find('=');
    if (equals == std::string::npos) return {.text = token};
    return {.name = token.substr(0, equals), .text = token.substr(equals + 1)};
}

std::vector<Statement> statementsOf(const std::vector<OutlineLine>& lines, const std::string& file) {
    std::vector<Statement> statements;
    for (const auto& [number, words, block] : lines) {
        // The first word is the command, so a line must hold at least one.
        Statement statement{.where = {file, number}, .command = words.front(), .block = statementsOf(block, file)};
        std::transform(words.begin() + 1, words.end(), std::back_inserter(statement.arguments), parseArgument);
        statements.push_back(std::move(statement));
    }
    return statements;
}

} // namespace

LevelError::LevelError(const Where& where, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file, where.line, reason)) {}

std::vector<Statement> parseSource(const std::string& text, const std::string& file) {
    try {
        return statementsOf(parseOutline(text), file);
    } catch (const IndentError& error) {
        // An indent error knows its line but not its file, which is added here.
        throw LevelError({file, error.line}, error.what());
    }
}

} // namespace bake::levels
