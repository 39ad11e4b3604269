/*
 * Turns the outline of a sound source into lines with their blocks, and hands out their settings
 * as checked values. Asking for a setting removes it, which is how Line::read() can tell at the
 * end which ones nobody knows.
 */
#include "bake/sound/Line.h"

#include "bake/core/Strings.h"

namespace bake::sound {

double numberIn(std::string_view text, Range range) {
    const double number = toNumber(text);
    // Both ends of the range are allowed.
    if (number < range.lowest || number > range.highest)
        fail("{} is not between {} and {}", text, range.lowest, range.highest);
    return number;
}

std::vector<Line> Line::parse(std::string_view text) {
    try {
        const auto outermost = parseOutline(std::string(text));
        return {outermost.begin(), outermost.end()};
    } catch (const IndentError& error) {
        // No Line exists yet whose read() could name the place, so the number comes from the
        // error.
        fail("line {}: {}", error.line, error.what());
    }
}

Line::Line(const OutlineLine& written) : block(written.block.begin(), written.block.end()), lineNumber(written.number) {
    for (const std::string& word : written.words) {
        const size_t equals = word.find('=');
        // The first word stays a bare word even with an equals sign in it. Later ones are cut at
        // their first sign, and a repeated setting keeps its last value.
        if (equals == std::string::npos || words.empty())
            words.push_back(word);
        else
            settings[word.substr(0, equals)] = word.substr(equals + 1);
    }
}

void Line::expect(std::string_view usage) const {
    // Only the number of words counts: `tone|pluck|noise` has no spaces and stands for one word.
    if (words.size() != bake::words(usage).size()) fail("expected \"{}\"", usage);
}

std::optional<std::string> Line::text(const std::string& name) {
    const auto setting = settings.extract(name);
    return setting ? std::optional(setting.mapped()) : std::nullopt;
}

double Line::number(const std::string& name, Range range, double fallback) {
    const auto given = text(name);
    // The fallback is not checked, so it may lie outside the range to mark a missing setting.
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
