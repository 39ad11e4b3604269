#pragma once

#include "bake/core/Strings.h"

namespace bake {

/// The value of one of the templates' built-in functions. Fails on an unknown one or on unfit arguments.
std::string callFunction(const Call& call);

} // namespace bake
