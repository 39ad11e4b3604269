/*
 * Added to its layer invisible, the piece stays Unseen until it is made visible, then plays its
 * forming animation once and settles into a loop. Sinking is set from outside, and the switch
 * brings it back to Idle.
 */
#include "game/world/terrain/Road.h"

#include "game/foundation/MyArmature.h"

namespace game {

constexpr float kGoneX = -300;

Road::Road(Node* layer) : Element(layer), armature(setArmature("obj_road", {20, 0})) {
    rect.x = 10;
    layer->addChild(this, {.z = 6, .visible = false, .cascade = true});
}

bool Road::isAppearing() const {
    return !armature->isComplete() && armature->getAnimationName() == "appear";
}

void Road::update() {
    if (screenX() < kGoneX) state = State::Gone;
    switch (state) {
    case State::Unseen:
        if (!isVisible()) break;
        state = State::Idle;
        armature->play(0, false);
        break;
    case State::Idle:
        if (armature->isComplete()) armature->play(1, true);
        break;
    case State::Sinking:
        // The dip takes six frames, at speeds 0.5 to 3, and goes 10.5 down; the seventh only
        // changes the state.
        if (sinkSpeed < 3) {
            sinkSpeed += 0.5f;
            baseY -= sinkSpeed;
        } else {
            state = State::Rebounding;
        }
        break;
    case State::Rebounding:
        baseY += 10;
        sinkSpeed = 0;
        state = State::Idle;
        break;
    case State::Gone: break;
    }
}

} // namespace game
