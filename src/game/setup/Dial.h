#pragma once

#include "game/foundation/Types.h"

#include <cmath>
#include <string_view>

namespace engine {
class Node;
}

// What the round gauges of the revive offer and of the results share.

namespace game {

/// A place on a dial's rim, from its centre. `along` runs clockwise from the bottom and takes `radius` for a full turn.
inline Vec2 rimPoint(float radius, float along) {
    const float angle = 2 * kPi * along / radius;
    return {-radius * std::sin(angle), -radius * std::cos(angle)};
}

/// The spark that runs at the head of a gauge and trails a flying stone.
Node* addSpark(Node* parent, Vec2 position, int z);

/// Loads a screen-sized gradient in full colour, where a low-end device's 16 bits would show bands.
void loadInFullColor(std::string_view picture);

} // namespace game
