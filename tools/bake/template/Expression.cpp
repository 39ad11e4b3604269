/*
 * Evaluates the small expressions of templates and puts their results into text. An evaluator
 * reads its input once from left to right, with one method for each level of precedence, and works
 * values out as it goes. Parts whose result is not needed are still read, to get past them, but
 * with `isLive` off, so no operator or function is applied there. `interpolate` replaces each pair
 * of double braces in a text, and `holds` tests a condition.
 */
#include "bake/template/Expression.h"

#include "bake/core/Error.h"
#include "bake/core/Scanner.h"
#include "bake/template/Functions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bake {
namespace {

/// Every value is text; text that reads as a number is one.
struct Value {
    std::string text;
    bool isUnset = false; ///< then `text` is the variable's name

    const std::string& get() const {
        if (isUnset) fail("\"{}\" has no value", text);
        return text;
    }
    // Unset, empty, `false` and any number equal to 0 are false, so `0.0` is false while a word
    // such as `no` is true.
    bool isTrue() const { return !isUnset && !text.empty() && text != "false" && tryNumber(text) != 0.0; }
};

Value truth(bool isTrue) {
    return {isTrue ? "1" : "0"};
}

Value apply(std::string_view op, const std::string& left, const std::string& right) {
    const bool areNumbers = tryNumber(left) && tryNumber(right);
    // Plus adds two numbers but joins anything else: 1 + 2 gives 3, while 1 + 'px' gives 1px.
    if (op == "+" && !areNumbers) return {left + right};
    if (op == "==" || op == "!=") {
        // Two numbers are compared by value, so 1.0 equals 1, though their texts differ.
        return truth((areNumbers ? toNumber(left) == toNumber(right) : left == right) == (op == "=="));
    }
    const double a = toNumber(left), b = toNumber(right);
    if (op == "<") return truth(a < b);
    if (op == "<=") return truth(a <= b);
    if (op == ">") return truth(a > b);
    if (op == ">=") return truth(a >= b);
    if (op == "+") return {toText(a + b)};
    if (op == "-") return {toText(a - b)};
    if (op == "*") return {toText(a * b)};
    // Only `/` and `%` get this far, so the test covers both.
    if (b == 0) fail("division by zero");
    // The remainder takes the sign of the divisor: -1 % 3 is -1 - 3 * -1 = 2.
    return {toText(op == "/" ? a / b : a - b * std::floor(a / b))};
}

/// Loosest first.
const std::vector<std::vector<std::string_view>> kOperators = {
    {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

/// Works an expression out while reading it, by recursive descent.
class Evaluator {
public:
    Evaluator(std::string_view expression, const Scope& scope) : input(expression), scope(scope) {}

    Value whole() {
        Value value = choice();
        // Text left over means that the expression ended early, as in `1 2`.
        if (const std::string rest = trim(input.remainder()); !rest.empty()) fail("unexpected \"{}\"", rest);
        return value;
    }

private:
    using Rule = Value (Evaluator::*)();

    Value choice() {
        Value test = fallback();
        if (!input.take("?")) return test;
        // Both branches have to be read to reach the end of the expression, but at most one is
        // worked out. As each may be a choice again, `a ? b : c ? d : e` groups to the right.
        Value first = branch(test.isTrue(), &Evaluator::choice);
        expect(":");
        Value second = branch(!test.isTrue(), &Evaluator::choice);
        return test.isTrue() ? first : second;
    }

    Value fallback() {
        Value value = either();
        if (!input.take("??")) return value;
        Value other = branch(value.isUnset, &Evaluator::fallback);
        // Only an unset variable falls back; one that holds an empty text or 0 keeps its value.
        return value.isUnset ? other : value;
    }

    Value either() {
        Value left = both();
        if (!input.take("or")) return left;
        // The right side stands first so that it is always read. With `left.isTrue()` in front,
        // C++ would skip the call and leave the right side's text in the input.
        return truth(branch(!left.isTrue(), &Evaluator::either).isTrue() || left.isTrue());
    }

    Value both() {
        Value left = negation();
        if (!input.take("and")) return left;
        // The right side comes first here for the same reason as in `either`.
        return truth(branch(left.isTrue(), &Evaluator::both).isTrue() && left.isTrue());
    }

    // `not` takes in a whole comparison, so `not a == b` means that they differ.
    Value negation() { return input.take("not") ? truth(!negation().isTrue()) : binary(0); }

    Value binary(size_t level) {
        if (level == kOperators.size()) return operand();
        // Each level first reads its operands from the tighter level, and the loop groups to the
        // left: 7 - 2 - 1 is 5 - 1 = 4.
        Value left = binary(level + 1);
        for (;;) {
            // Tokens are tried in their listed order, where `<=` stands before `<` so that the
            // longer one is found first.
            const auto op = std::ranges::find_if(kOperators[level], [&](auto token) { return input.take(token); });
            if (op == kOperators[level].end()) return left;
            const Value right = binary(level + 1);
            // In a dead branch `left` stays as it is, because `get` would fail on an unset
            // variable.
            if (isLive) left = apply(*op, left.get(), right.get());
        }
    }

    Value operand() {
        if (input.take("-")) {
            const Value value = operand();
            return isLive ? apply("-", "0", value.get()) : value;
        }
        if (input.take("(")) return closedBy(")", choice());
        if (input.take("'")) return closedBy("'", {input.takeWhile([](char c) { return c != '\''; })});
        if (input.take("#")) return {"#" + input.takeWhile(isNameCharacter)};
        const std::string word = input.takeWhile([](char c) { return isNameCharacter(c) || c == '.'; });
        if (word.empty()) fail("a value is missing");
        // Numbers and these two words are recognised before variables, so a variable with such a
        // name cannot be reached.
        if (tryNumber(word) || word == "true" || word == "false") return {word};
        if (input.take("(")) return call(word);
        const std::string* value = scope.findVariable(word);
        // An unset variable carries its own name as text, for the message in `get`.
        return value ? Value{*value} : Value{word, true};
    }

    Value call(const std::string& name) {
        Call call{name};
        // The loop reads an argument before it looks for the bracket, so a call needs at least
        // one.
        do {
            const Value argument = choice();
            if (isLive) call.arguments.push_back(argument.get());
        } while (input.take(","));
        expect(")");
        return {isLive ? callFunction(call) : ""};
    }

    /// A branch that is not taken is read but not worked out, so it may use variables without a value.
    Value branch(bool isTaken, Rule rule) {
        // A branch inside a dead one stays dead even if its own condition holds.
        const bool wasLive = std::exchange(isLive, isLive && isTaken);
        Value value = (this->*rule)();
        isLive = wasLive;
        return value;
    }

    // The value is an argument, so it has been read from the input before the closing token is
    // expected.
    Value closedBy(std::string_view token, Value value) {
        expect(token);
        return value;
    }

    void expect(std::string_view token) {
        if (!input.take(token)) fail("\"{}\" is missing", token);
    }

    Scanner input;
    const Scope& scope;
    bool isLive = true;
};

} // namespace

std::string interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    // The text shrinks past each closing pair, so an inserted value is not searched for braces
    // again.
    for (size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{")) {
        const size_t close = text.find("}}", open);
        if (close == std::string_view::npos) fail("\"}}}}\" is missing");
        result += text.substr(0, open);
        result += within(text.substr(open, close + 2 - open),
                         [&] { return Evaluator(text.substr(open + 2, close - open - 2), scope).whole().get(); });
        text.remove_prefix(close + 2);
    }
    return result.append(text);
}

bool holds(std::string_view expression, const Scope& scope) {
    // Values are put in before the expression is read, so they become part of its text. An
    // expression that ends up empty is false.
    const std::string test = trim(interpolate(expression, scope));
    return !test.empty() && within(test, [&] { return Evaluator(test, scope).whole().isTrue(); });
}

} // namespace bake
