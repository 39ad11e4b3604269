/*
 * Loops an idle animation until screenX falls below 800, then plays the crumbling once and lowers
 * the piece 20 a frame.
 */
#include "game/world/terrain/CrashRoad.h"

#include "game/foundation/MyArmature.h"

namespace game {

namespace {

constexpr float kGoneX = -200;
constexpr float kCrumbleX = 800;
constexpr float kFallSpeed = 20;
constexpr int kFirstIdleAnimation = 5;

} // namespace

void CrashRoad::update() {
    // The idle loops sit five places after the crumbling ones: type 2 crumbles with 2 and idles
    // with 7.
    if (joinLayerWhenNear(1)) armature->play(kFirstIdleAnimation + type, true);
    if (screenX() < kGoneX) state = State::Gone;
    if (state == State::Falling) baseY -= kFallSpeed;
    if (state == State::Idle && screenX() < kCrumbleX) {
        armature->play(type, false);
        state = State::Falling;
    }
}

} // namespace game
