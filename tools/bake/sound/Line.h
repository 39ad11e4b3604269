#pragma once

#include "bake/core/Error.h"
#include "bake/core/Outline.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bake::sound {

/// The values a number may have.
struct Range {
    double lowest, highest;
};
constexpr Range kSeconds = {0, 120};
constexpr Range kDuration = {0.001, 120};
constexpr Range kDecibels = {-60, 20};
constexpr Range kShare = {0, 1};
constexpr Range kPan = {-1, 1};

double numberIn(std::string_view text, Range range);

/// One line of a sound source: bare words, `name=value` settings, and the lines indented under it.
class Line {
public:
    /// The lines that are not indented.
    static std::vector<Line> parse(std::string_view text);

    explicit Line(const OutlineLine& written);

    /// Runs `work`, and names the line in any fault. A setting or a block that nobody has taken by then is one.
    template <class Work>
    void read(Work&& work) {
        within(fmt::format("line {}", lineNumber), [&] {
            work();
            if (!settings.empty()) fail("unknown setting \"{}\"", settings.begin()->first);
            if (!block.empty()) fail("nothing can be indented under this line");
        });
    }

    std::vector<Line> takeBlock() { return std::exchange(block, {}); }
    /// Fails unless there are as many bare words as in `usage`.
    void expect(std::string_view usage) const;
    std::optional<std::string> text(const std::string& name);
    double number(const std::string& name, Range range, double fallback);
    /// As many numbers as there are ranges, apart by commas; zeros if the setting is not given.
    std::vector<double> numbers(const std::string& name, const std::vector<Range>& ranges);

    std::vector<std::string> words; ///< never empty

private:
    std::vector<Line> block;
    int lineNumber = 0;
    std::map<std::string, std::string> settings; ///< those not asked for yet
};

} // namespace bake::sound
