#pragma once

#include "bake/template/Scope.h"

namespace bake {

/// Replaces every `{{expression}}` by its value.
std::string interpolate(std::string_view text, const Scope& scope);
/// Whether an expression holds. Empty text, 0, `false` and a variable without a value do not.
bool holds(std::string_view expression, const Scope& scope);

} // namespace bake
