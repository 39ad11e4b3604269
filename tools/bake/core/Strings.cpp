/*
 * Cuts, trims and converts text. The splitters share `cut` and differ in their separators, in
 * whether parentheses hold a piece together and in whether empty pieces are dropped. `tryCall`
 * builds on them to take a call apart. Numbers are read by `tryNumber` and written by `toText`,
 * both with a decimal point whatever the locale.
 */
#include "bake/core/Strings.h"

#include "bake/core/Error.h"

#include <glib.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace bake {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// With parentheses kept whole, a separator counts only at depth 0: "a, b(c, d)" cut at commas
// gives "a" and "b(c, d)". A stray ")" cannot push the depth below 0. Empty text gives one empty
// piece.
std::vector<std::string> cut(std::string_view text, std::string_view separators, bool keepParenthesesWhole) {
    std::vector<std::string> pieces;
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (keepParenthesesWhole) depth = std::max(0, depth + (text[i] == '(') - (text[i] == ')'));
        if (depth > 0 || separators.find(text[i]) == std::string_view::npos) continue;
        pieces.push_back(trim(text.substr(start, i - start)));
        start = i + 1;
    }
    pieces.push_back(trim(text.substr(start)));
    return pieces;
}

std::vector<std::string> withoutEmpty(std::vector<std::string> pieces) {
    std::erase(pieces, "");
    return pieces;
}

} // namespace

std::string trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) + 1 - first));
}

std::vector<std::string> split(std::string_view text, char separator) {
    return cut(text, {&separator, 1}, true);
}

std::vector<std::string> words(std::string_view text) {
    return withoutEmpty(cut(text, kSpace, true));
}

std::vector<std::string> lines(std::string_view text) {
    // Parentheses are ignored here, or an unclosed one would swallow the lines after it.
    return withoutEmpty(cut(text, "\n", false));
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so `to` may contain `from`. `from` must not be
    // empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string toBase64(std::string_view bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return text.get();
}

std::optional<double> tryNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "12px" is refused, and so are "inf" and "nan", which
    // from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    if (const auto number = tryNumber(trim(text))) return *number;
    fail("\"{}\" is not a number", text);
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const auto& word : words(replaceAll(std::string(text), ",", " "))) numbers.push_back(toNumber(word));
    return numbers;
}

std::string toText(double number) {
    std::string text = fmt::format("{:.5f}", number);
    // The point stops the erasing: 100.00000 becomes "100." and then "100", not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    // A tiny negative number such as -0.000001 has been rounded to "-0" by now.
    return text == "-0" ? "0" : text;
}

std::optional<Call> tryCall(std::string_view text) {
    const std::string whole = trim(text);
    const size_t open = whole.find('(');
    if (open == std::string::npos || !whole.ends_with(')')) return std::nullopt;
    // For "f()" the split gives one empty piece, which is dropped, so the call has no arguments.
    return Call{whole.substr(0, open), withoutEmpty(split(whole.substr(open + 1, whole.size() - open - 2), ','))};
}

} // namespace bake
