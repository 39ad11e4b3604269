/*
 * Turns indented text into a tree of lines. `rowsOf` drops comments and blank lines and notes the
 * indent and number of the rest. `takeBlock` then consumes the rows from the front of one shared
 * queue and calls itself for deeper indents.
 */
#include "bake/core/Outline.h"

#include "bake/core/Strings.h"

#include <algorithm>
#include <deque>
#include <sstream>

namespace bake {
namespace {

struct Row {
    size_t indent = 0;
    OutlineLine line;
};

std::deque<Row> rowsOf(const std::string& text) {
    std::deque<Row> rows;
    std::istringstream input(text);
    int number = 0;
    for (std::string written; std::getline(input, written);) {
        // Counted before lines are skipped, so that errors name the line as written.
        ++number;
        auto all = words(written);
        all.erase(std::ranges::find_if(all, [](const std::string& word) { return word.starts_with('#'); }), all.end());
        if (all.empty()) continue;
        const size_t indent = written.find_first_not_of(' ');
        if (written[indent] == '\t') throw IndentError(number, "indent with spaces, not tabs");
        rows.push_back({indent, {number, std::move(all)}});
    }
    return rows;
}

std::vector<OutlineLine> takeBlock(std::deque<Row>& rows, size_t indent) {
    std::vector<OutlineLine> block;
    // A row with a smaller indent ends the block and is left to the caller. With indents 0, 4, 2
    // the last row ends the block at 4, then is deeper than the block at 0, and so throws.
    while (!rows.empty() && rows.front().indent >= indent) {
        if (rows.front().indent > indent)
            throw IndentError(rows.front().line.number, "the indent matches no line above");
        block.push_back(std::move(rows.front().line));
        rows.pop_front();
        if (!rows.empty() && rows.front().indent > indent) block.back().block = takeBlock(rows, rows.front().indent);
    }
    return block;
}

} // namespace

std::vector<OutlineLine> parseOutline(const std::string& text) {
    std::deque<Row> rows = rowsOf(text);
    return takeBlock(rows, 0);
}

} // namespace bake
