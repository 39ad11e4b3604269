/*
 * Takes tokens and numbers off the front of the remaining text.
 */
#include "bake/core/Scanner.h"

#include <charconv>

namespace bake {

// Space is skipped even if the token does not follow. `token` must not be empty, as its last
// character is read.
bool Scanner::take(std::string_view token) {
    takeWhile([](unsigned char c) { return std::isspace(c); });
    if (!rest.starts_with(token)) return false;
    const std::string_view after = rest.substr(token.size());
    if (isNameCharacter(token.back()) && !after.empty() && isNameCharacter(after.front())) return false;
    rest = after;
    return true;
}

// Skips no space itself, and takes nothing if no number comes first.
std::optional<double> Scanner::takeNumber() {
    double number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc{}) return std::nullopt;
    rest.remove_prefix(end - rest.data());
    return number;
}

} // namespace bake
