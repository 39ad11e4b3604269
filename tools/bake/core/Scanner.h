#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

inline bool isNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_';
}

/// Takes the tokens of an expression off its front, for the templates' and the levels' evaluators.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    /// Takes the token if it comes next, after any space. A word must stand whole: `or` does not begin `orange`.
    bool take(std::string_view token);
    std::optional<double> takeNumber();

    template <class Test>
    std::string takeWhile(Test test) {
        std::string taken(rest.begin(), std::ranges::find_if_not(rest, test));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view remainder() const { return rest; }

private:
    std::string_view rest;
};

} // namespace bake
