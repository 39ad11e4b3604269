/*
 * PlatformMotion works out the height alone, and update() feeds it baseY each frame once the
 * platform has a parent. standingY() reads the same phase to decide how deep the player's feet go.
 */
#include "game/world/terrain/Platform.h"

#include "game/foundation/MyArmature.h"

#include <fmt/core.h>

namespace game {

namespace {

using Phase = PlatformMotion::Phase;

constexpr float kGoneX = -500;
constexpr float kSoftTop = 10;
constexpr int kRestFrames = 30;

} // namespace

// With startY 200 and distance 60, it climbs 1.5 a frame from 200 to 260 in 40 frames, rests, then
// sinks to 140. The ends are returned exactly, so no overshoot adds up.
float PlatformMotion::step(float y) {
    if (phase == Phase::Rising) {
        if (y + speed < startY + distance) return y + speed;
        phase = Phase::AtTop;
        return startY + distance;
    }
    if (phase == Phase::Sinking) {
        if (y - speed > startY - distance) return y - speed;
        phase = Phase::AtBottom;
        return startY - distance;
    }
    // The test sees 0 to 30, so a rest takes 31 calls; the last one turns the phase and movement
    // resumes on the next.
    if (counter++ == kRestFrames) {
        counter = 0;
        phase = phase == Phase::AtTop ? Phase::Sinking : Phase::Rising;
    }
    return y;
}

Platform::Platform(Node* layer, int type, float startY, int distance)
    : Element(layer), motion{startY, static_cast<float>(distance)},
      armature(setArmature(fmt::format("obj_6_platform{}", type))) {}

Rect Platform::getRect() const {
    return pictureBox(kSoftTop);
}

float Platform::standingY() const {
    // Relies on the order of Phase: the comparison takes in both Sinking and AtBottom.
    return getRect().top() - (motion.phase >= Phase::Sinking ? motion.speed : 0);
}

void Platform::update() {
    joinLayerWhenNear(1);
    if (screenX() < kGoneX) state = State::Gone;
    if (state == State::Moving) {
        const Phase before = motion.phase;
        baseY = motion.step(baseY);
        // An unchanged phase means that it is still under way, so the frame of arrival does not
        // start the animation again.
        if (before == motion.phase && before == Phase::Rising) armature->play(0, false);
        if (before == motion.phase && before == Phase::Sinking) armature->play(1, false);
    }
    if (state == State::Waiting && getParent()) state = State::Moving;
}

} // namespace game
