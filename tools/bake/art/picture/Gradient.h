#pragma once

#include "bake/core/Strings.h"

namespace bake {

/// The SVG definition of a paint written `linear(...)` or `radial(...)`.
std::string svgOfGradient(const Call& paint, std::string_view id);

} // namespace bake
