#pragma once

#include "bake/levels/Formula.h"
#include "bake/levels/Source.h"

#include <deque>
#include <optional>

namespace bake::levels {

/// The worked-out arguments of one statement. A command takes those it knows; whatever is left over is a fault.
class Arguments {
public:
    Arguments() = default;
    Arguments(const std::vector<Argument>& arguments, const Variables& variables);

    /// The argument of that name, or else the next one without a name.
    std::optional<Value> take(const std::string& name);
    std::optional<Value> takeNamed(const std::string& name);
    Value require(const std::string& name);

    /// An option, which has to be given by its name.
    double option(const std::string& name, double fallback);

    std::deque<Value> takeAllUnnamed();
    Variables takeAllNamed();
    void expectNoMore() const;

private:
    std::deque<Value> unnamed;
    Variables named;
};

} // namespace bake::levels
