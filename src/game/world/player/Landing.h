#pragma once

#include "game/foundation/Types.h"

#include <optional>

namespace game {

struct Landing {
    Vec2 feet;
    bool isOnPlatform = false;
};

/// Where to set down a player who comes back into the level at `from`: on the first safe ground ahead, `tileShift` from
/// that tile's top-left corner, or in an endless run on the next platform. Ground at the map height `skippedHeight` is
/// passed over.
std::optional<Landing> findLanding(Vec2 from, Vec2 tileShift, std::optional<float> skippedHeight = {});

} // namespace game
