/*
 * Waits until it is more than 700 off to the left, then overtakes the view at a pace read from a
 * frame counter and is Gone past kEnterX.
 */
#include "game/world/terrain/Qian.h"

#include "game/foundation/MyArmature.h"
#include "game/world/WorldConstants.h"

namespace game {

namespace {

constexpr float kTakeOffX = -700;
constexpr float kShownX = -800;
constexpr int kSprintFrames = 45;
constexpr int kCruiseFrames = 120;

/// It rests for one frame between its three paces.
float speedIn(int frame) {
    // Frames 0 to 44 cover 900, frame 45 rests, frames 46 to 165 cover 1200, frame 166 rests, and
    // from then on it moves 50 a frame.
    if (frame == kSprintFrames || frame == kSprintFrames + 1 + kCruiseFrames) return 0;
    if (frame < kSprintFrames) return 20;
    return frame <= kSprintFrames + kCruiseFrames ? 10 : 50;
}

} // namespace

Qian::Qian(Node* layer) : Element(layer) {
    setArmature("obj_qian")->play(0, true);
    layer->addChild(this, {.z = 3, .visible = false});
}

void Qian::update() {
    // This comes before the state change, so it turns visible one frame after take-off.
    setVisible(state == State::Flying || screenX() <= kShownX);
    if (state == State::Waiting) {
        if (screenX() < kTakeOffX) state = State::Flying;
        return;
    }
    baseX += speedIn(flightFrames++);
    if (screenX() > kEnterX) state = State::Gone;
}

} // namespace game
