/*
 * Moves prizes that are knocked loose: `bounce` adds a sideways step and a vertical one, which
 * shrinks while rising and grows while falling until ground turns it round.
 */
#include "game/world/pickups/Pickup.h"

#include "engine/actions/Actions.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/map/MapTile.h"

namespace game {

namespace {

constexpr int kReboundSpeed = 12;
constexpr int kBounces = 3;

} // namespace

void Pickup::runFadeAction(float x, float y) {
    runAction(dartAway({x, y}));
}

void Pickup::showArmature(std::string_view name) {
    setArmature(name)->play(0, true);
    layer->addChild(this);
}

bool Pickup::bounce(float speedX) {
    baseX += speedX;
    if (!isFalling) {
        // From 18 the prize climbs 17 + 16 + ... + 1 = 153; after a landing, from 12, it climbs
        // 66.
        isFalling = fallSpeed < 1;
        if (!isFalling) baseY += static_cast<float>(--fallSpeed);
        return false;
    }
    baseY -= static_cast<float>(++fallSpeed);
    RunWorld::tileVector.forEachTouching(getRect(), [this](const MapTile& tile) {
        if (tile.isDeadly()) return;
        isFalling = false;
        fallSpeed = kReboundSpeed;
        ++bounceCount;
    });
    // Every tile touched adds one, so a landing across two tiles adds 2 and the count can jump
    // past 3.
    return bounceCount >= kBounces;
}

} // namespace game
