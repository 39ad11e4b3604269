#include "bake/sound/Line.h"

#include "bake/core/Strings.h"

#include <sstream>

namespace bake::sound {

double numberIn(std::string_view text, Range range) {
    const double number = toNumber(text);
    if (number < range.lowest || number > range.highest)
        fail("{} is not between {} and {}", text, range.lowest, range.highest);
    return number;
}

std::vector<Line> Line::parse(std::string_view text) {
    std::vector<Line> outermost;
    std::istringstream stream{std::string(text)};
    int lineNumber = 0;
    for (std::string written; std::getline(stream, written);) {
        Line line;
        line.lineNumber = ++lineNumber;
        line.indent = written.find_first_not_of(" \t");
        for (const std::string& word : bake::words(written)) {
            if (word.starts_with('#')) break; // inside a word it is a sharp
            const size_t equals = word.find('=');
            if (equals == std::string::npos || line.words.empty())
                line.words.push_back(word);
            else
                line.settings[word.substr(0, equals)] = word.substr(equals + 1);
        }
        if (line.words.empty()) continue;

        std::vector<Line>* siblings = &outermost;
        while (!siblings->empty() && siblings->back().indent < line.indent) siblings = &siblings->back().block;
        siblings->push_back(std::move(line));
    }
    return outermost;
}

void Line::expect(std::string_view usage) const {
    if (words.size() != bake::words(usage).size()) fail("expected \"{}\"", usage);
}

std::optional<std::string> Line::text(const std::string& name) {
    const auto setting = settings.extract(name);
    return setting ? std::optional(setting.mapped()) : std::nullopt;
}

double Line::number(const std::string& name, Range range, double fallback) {
    const auto given = text(name);
    return given ? within(name, [&] { return numberIn(*given, range); }) : fallback;
}

std::vector<double> Line::numbers(const std::string& name, const std::vector<Range>& ranges) {
    std::vector<double> values(ranges.size());
    const auto given = text(name);
    if (!given) return values;
    const auto pieces = split(*given, ',');
    if (pieces.size() != ranges.size()) fail("{} takes {} numbers", name, ranges.size());
    for (size_t i = 0; i < ranges.size(); ++i) values[i] = within(name, [&] { return numberIn(pieces[i], ranges[i]); });
    return values;
}

} // namespace bake::sound
