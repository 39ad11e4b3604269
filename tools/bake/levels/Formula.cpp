#include "bake/levels/Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace bake::levels {
namespace {

/// Far beyond any map, and small enough that columns turned into pixels still fit an int.
constexpr double kLargestNumber = 1e6;

bool isNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_';
}

/// Recursive descent over one argument, a function for each level of precedence.
class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : text(text), rest(text), variables(variables) {}

    double result() {
        const double value = comparison();
        if (!rest.empty() || !(std::abs(value) <= kLargestNumber)) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw Fault(fmt::format("cannot work out '{}'", text)); }

    bool accept(std::string_view token) {
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    double comparison() {
        const double left = sum();
        if (accept("<")) return left < sum();
        if (accept(">")) return left > sum();
        return left;
    }

    double sum() {
        for (double value = product();;) {
            if (accept("+"))
                value += product();
            else if (accept("-"))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (accept("*"))
                value *= factor();
            else if (accept("/"))
                value /= factor();
            else if (accept("%"))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (accept("-")) return -factor();
        if (accept("(")) return enclosed();
        if (accept("sin(")) return std::sin(enclosed() * std::numbers::pi / 180);
        if (accept("floor(")) return std::floor(enclosed());
        if (accept("abs(")) return std::abs(enclosed());
        double number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc{}) return variable();
        rest.remove_prefix(end - rest.data());
        return number;
    }

    double enclosed() {
        const double value = comparison();
        if (!accept(")")) fail();
        return value;
    }

    double variable() {
        const std::string name(rest.begin(), std::ranges::find_if_not(rest, isNameCharacter));
        if (name.empty()) fail();
        const auto found = variables.find(name);
        if (found == variables.end()) throw Fault(fmt::format("nothing is called '{}'", name));
        rest.remove_prefix(name.size());
        return asNumber(found->second);
    }

    std::string_view text;
    std::string_view rest;
    const Variables& variables;
};

} // namespace

Value evaluate(const std::string& text, const Variables& variables) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    if (const auto found = variables.find(text); found != variables.end()) return found->second;
    if (std::isalpha(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, isNameCharacter)) return text;
    return Calculator(text, variables).result();
}

double asNumber(const Value& value) {
    if (const auto* word = std::get_if<std::string>(&value))
        throw Fault(fmt::format("expected a number, found '{}'", *word));
    return std::get<double>(value);
}

int asWhole(const Value& value) {
    const double number = asNumber(value);
    if (number != std::floor(number)) throw Fault(fmt::format("expected a whole number, found {}", number));
    return static_cast<int>(number);
}

std::string asWord(const Value& value) {
    if (const auto* number = std::get_if<double>(&value))
        throw Fault(fmt::format("expected a name, found {}", *number));
    return std::get<std::string>(value);
}

} // namespace bake::levels
