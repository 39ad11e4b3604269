/*
 * Converts degrees to radians, so that 180 becomes pi.
 */
#pragma once

#include <numbers>

namespace bake {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace bake
