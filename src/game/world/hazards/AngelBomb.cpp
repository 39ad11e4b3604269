/*
 * Drives the bomb by its screen x: the further left it has scrolled, the later the stage of its
 * fuse, until it bursts and is Gone when that animation ends.
 */
#include "game/world/hazards/AngelBomb.h"

#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"

namespace game {

namespace {

constexpr float kFuseX = 1000;
constexpr float kShortFuseX = 700;
constexpr float kBlastX = 400;
constexpr int kLastBlastFrame = 19;

} // namespace

bool AngelBomb::isBlasting() const {
    // hasHit is set from outside once the blast has hurt; frames after 19 are harmless even if it
    // has not.
    return state == State::Bursting && !hasHit && armature->getFrameIndex() <= kLastBlastFrame;
}

void AngelBomb::update() {
    if (state == State::Falling) fall();
    if (state == State::Bursting && armature->isComplete()) state = State::Gone;
    if (state == State::Falling || state == State::Lying) burnFuse();
}

// At x 800 animation 1 plays, at 650 animation 2, and at 390 the bomb bursts, even if it is still
// falling.
void AngelBomb::burnFuse() {
    if (screenX() < kBlastX) {
        Globe::playEffect("music/sfx_r_bomb.ogg");
        state = State::Bursting;
        armature->play(3, false);
    } else if (screenX() < kFuseX) {
        armature->play(screenX() < kShortFuseX ? 2 : 1, false);
    }
}

} // namespace game
