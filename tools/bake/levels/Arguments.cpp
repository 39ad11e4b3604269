/*
 * Evaluates a statement's arguments up front, then hands them out destructively: those without a
 * name wait in a queue in written order, the named ones in a map. What is taken is gone, so
 * expectNoMore can report what nobody asked for, and has to come last.
 */
#include "bake/levels/Arguments.h"

#include "bake/core/Error.h"

#include <utility>

namespace bake::levels {

Arguments::Arguments(const std::vector<Argument>& arguments, const Variables& variables) {
    for (const auto& [name, text] : arguments) {
        if (name.empty())
            unnamed.push_back(evaluate(text, variables));
        else
            named[name] = evaluate(text, variables);
    }
}

std::optional<Value> Arguments::take(const std::string& name) {
    // A name given outright beats the queue: with an unnamed 5 and a named a of 2, take("a")
    // yields 2 and leaves the 5 for a later taker.
    if (named.contains(name) || unnamed.empty()) return takeNamed(name);
    Value value = std::move(unnamed.front());
    unnamed.pop_front();
    return value;
}

std::optional<Value> Arguments::takeNamed(const std::string& name) {
    auto entry = named.extract(name);
    if (!entry) return std::nullopt;
    return std::move(entry.mapped());
}

Value Arguments::require(const std::string& name) {
    if (auto value = take(name)) return *value;
    fail("'{}' is missing", name);
}

double Arguments::option(const std::string& name, double fallback) {
    const auto value = takeNamed(name);
    return value ? asNumber(*value) : fallback;
}

std::deque<Value> Arguments::takeAllUnnamed() {
    return std::exchange(unnamed, {});
}

Variables Arguments::takeAllNamed() {
    return std::exchange(named, {});
}

void Arguments::expectNoMore() const {
    if (!named.empty()) fail("unknown argument '{}'", named.begin()->first);
    if (!unnamed.empty()) fail("too many arguments");
}

} // namespace bake::levels
