#pragma once

#include "game/world/RunWorld.h"
#include "game/world/player/Player.h"

#include <algorithm>

namespace game {

/// Calls `touch` with each live element of the list that meets the player's rectangle.
template <class T, class Touch>
void forEachTouched(const ElementList<T>& list, Touch touch) {
    for (T* element : list) {
        if (element->getRect().intersects(RunWorld::player->getRect())) touch(*element);
    }
}

/// The same for those in one state.
template <class T, class Touch>
void forEachTouched(const ElementList<T>& list, typename T::State state, Touch touch) {
    for (T* element : list) {
        if (element->state == state && element->getRect().intersects(RunWorld::player->getRect())) touch(*element);
    }
}

/// Whether the player's feet, now at the bottom of `body`, came down on a top in this frame and not from its side.
inline bool comesDownOn(const Rect& body, float top) {
    // While the view scrolls down the two sides are equal but for rounding, which must not drop her through the ground.
    constexpr float kRounding = 0.01f;
    const float fall = RunWorld::player->fall();
    const float reach = std::max(PlayerRules::kLandingDepth + RunWorld::mapSpeedY, 0.0f);
    return fall >= 0 && body.bottom() + reach + fall + kRounding >= top;
}

/// Whether the player lands squarely on a springboard or a crab.
inline bool stomps(const Rect& target) {
    constexpr float kDashReach = 20;
    const Player& player = *RunWorld::player;
    const Rect& body = player.getRect();
    return !player.isDown() && body.intersects(target) && comesDownOn(body, target.top()) &&
           body.right() - player.speed - (player.isDashing ? kDashReach : 0) >= target.left() &&
           body.left() + player.speed <= target.right();
}

} // namespace game
