/*
 * Turns the text of an argument into a number or a word. evaluate settles the plain cases itself,
 * namely quoted text, a variable's name and a lone unknown name, and leaves the rest to a
 * Calculator, whose functions descend from comparison through sum and product to factor and
 * consume one shared Scanner as they go. The as functions then check that a value is of the sort
 * the caller needs.
 */
#include "bake/levels/Formula.h"

#include "bake/core/Angle.h"
#include "bake/core/Error.h"
#include "bake/core/Scanner.h"

#include <algorithm>
#include <cmath>

namespace bake::levels {
namespace {

/// Far beyond any map, and small enough that columns turned into pixels still fit an int.
constexpr double kLargestNumber = 1e6;

/// Recursive descent over one argument, a function for each level of precedence.
class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : text(text), input(text), variables(variables) {}

    double result() {
        const double value = comparison();
        // Left-over text means that the grammar stopped early. The size test is negated so that
        // NaN, from 0/0 for instance, fails as well as infinity.
        if (!input.remainder().empty() || !(std::abs(value) <= kLargestNumber)) giveUp();
        return value;
    }

private:
    [[noreturn]] void giveUp() const { fail("cannot work out '{}'", text); }

    // Yields 1 or 0 when there is a comparison. It does not chain: 1<2<3 leaves "<3" over, which
    // result refuses.
    double comparison() {
        const double left = sum();
        if (input.take("<")) return left < sum();
        if (input.take(">")) return left > sum();
        return left;
    }

    // The loop groups from the left, so 10-4-3 is 3; recursion on the right side would give 9.
    double sum() {
        for (double value = product();;) {
            if (input.take("+"))
                value += product();
            else if (input.take("-"))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (input.take("*"))
                value *= factor();
            else if (input.take("/"))
                value /= factor();
            else if (input.take("%"))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (input.take("-")) return -factor();
        if (input.take("(")) return enclosed();
        if (input.take("sin(")) return std::sin(toRadians(enclosed()));
        if (input.take("floor(")) return std::floor(enclosed());
        if (input.take("abs(")) return std::abs(enclosed());
        const auto number = input.takeNumber();
        return number ? *number : variable();
    }

    // Expects the opening parenthesis to be consumed already, on its own or as part of a
    // function's name, and starts again at the lowest precedence.
    double enclosed() {
        const double value = comparison();
        if (!input.take(")")) giveUp();
        return value;
    }

    double variable() {
        const std::string name = input.takeWhile(isNameCharacter);
        if (name.empty()) giveUp();
        const auto found = variables.find(name);
        if (found == variables.end()) fail("nothing is called '{}'", name);
        return asNumber(found->second);
    }

    std::string_view text;
    Scanner input;
    const Variables& variables;
};

} // namespace

Value evaluate(const std::string& text, const Variables& variables) {
    // Quotes come before the variable lookup, so a quoted name stays a word even if a variable is
    // called the same. The length test keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    // Returned as it is, so a variable can pass on a word, which the Calculator could not.
    if (const auto found = variables.find(text); found != variables.end()) return found->second;
    if (std::isalpha(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, isNameCharacter)) return text;
    return Calculator(text, variables).result();
}

double asNumber(const Value& value) {
    if (const auto* word = std::get_if<std::string>(&value)) fail("expected a number, found '{}'", *word);
    return std::get<double>(value);
}

int asWhole(const Value& value) {
    const double number = asNumber(value);
    if (number != std::floor(number)) fail("expected a whole number, found {}", number);
    return static_cast<int>(number);
}

std::string asWord(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) fail("expected a name, found {}", *number);
    return std::get<std::string>(value);
}

} // namespace bake::levels
