/*
 * Works out the turns of a loop before any of them is expanded. With both `columns` and `rows`,
 * each line of the rows is one turn; otherwise each attribute but the condition is a list of
 * values, and the lists run side by side.
 */
#include "bake/template/Loop.h"

#include "bake/core/Error.h"
#include "bake/core/Strings.h"
#include "bake/core/Xml.h"
#include "bake/template/Expression.h"

namespace bake {
namespace {

constexpr double kLongestRange = 100'000;

std::vector<std::string> valuesOf(const std::string& list) {
    std::vector<std::string> values;
    for (const auto& word : words(list)) {
        const size_t dots = word.find("..");
        // A word whose part before the dots is no number stays a plain value.
        const auto first = dots == std::string::npos ? std::nullopt : tryNumber(word.substr(0, dots));
        if (!first) {
            values.push_back(word);
            continue;
        }
        const double steps = toNumber(word.substr(dots + 2)) - *first;
        if (steps > kLongestRange) fail("the range {} is too long", word);
        // Both ends count: 1..4 gives 1, 2, 3 and 4, while 4..1 gives nothing.
        for (int step = 0; step <= steps; ++step) values.push_back(toText(*first + step));
    }
    return values;
}

} // namespace

Loop::Loop(pugi::xml_node element, const Scope& scope) {
    if (element.attribute("columns") && element.attribute("rows")) {
        names = words(replaceAll(interpolate(textOf(element, "columns"), scope), "|", " "));
        for (const auto& row : lines(interpolate(textOf(element, "rows"), scope))) {
            turns.push_back(split(row, '|'));
            if (turns.back().size() != names.size()) fail("the row \"{}\" needs {} cells", row, names.size());
        }
        return;
    }
    for (const auto attribute : element.attributes()) {
        const std::string name = attribute.name();
        if (name != "if") addList(name, valuesOf(interpolate(attribute.value(), scope)));
    }
}

void Loop::addList(const std::string& name, const std::vector<std::string>& values) {
    // The first list sets how many turns there are, and each later one must match it.
    if (names.empty()) turns.resize(values.size());
    if (values.size() != turns.size()) fail("\"{}\" has {} values, not {}", name, values.size(), turns.size());
    names.push_back(name);
    for (size_t i = 0; i < values.size(); ++i) turns[i].push_back(values[i]);
}

} // namespace bake
