#pragma once

#include "game/foundation/Types.h"
#include "game/world/pickups/AwardType.h"

namespace game {

enum class Dropper { Crab, Spider, Dandelion };

/// Drops the award of something beaten at a point of the screen. True if that was one of the level's stars, of which
/// only one comes out a frame.
bool dropAward(Dropper dropper, AwardType award, Vec2 point);

/// A crab that is stomped instead of dashed gives other things, and never its star.
void dropStompAward(AwardType award, Vec2 point);

} // namespace game
