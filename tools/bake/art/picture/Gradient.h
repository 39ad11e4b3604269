#pragma once

#include "bake/art/picture/Box.h"
#include "bake/core/Strings.h"

namespace bake {

/// The SVG definition of a paint written `linear(...)` or `radial(...)`. It spans each shape that uses it, or else
/// `box`.
std::string svgOfGradient(const Call& paint, std::string_view id, const std::optional<Box>& box);

} // namespace bake
