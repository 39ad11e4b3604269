#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bake {

std::string trim(std::string_view text);
/// The trimmed pieces between separators, empty ones included. A separator inside parentheses does not count.
std::vector<std::string> split(std::string_view text, char separator);
/// The pieces between runs of white space. Space inside parentheses does not count.
std::vector<std::string> words(std::string_view text);
/// The trimmed lines that are not empty.
std::vector<std::string> lines(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string toBase64(std::string_view bytes);

std::optional<double> tryNumber(std::string_view text);
double toNumber(std::string_view text);
/// Numbers apart by commas or spaces.
std::vector<double> toNumbers(std::string_view text);
/// To five decimals, without trailing zeros.
std::string toText(double number);

/// `name(a, b)`, taken apart.
struct Call {
    std::string name;
    std::vector<std::string> arguments;
};
std::optional<Call> tryCall(std::string_view text);

} // namespace bake
