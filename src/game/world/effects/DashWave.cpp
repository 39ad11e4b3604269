/*
 * Reuses one picture for every run: launch() starts a half-second slide and fade, and update()
 * returns the state to Idle once those actions are over.
 */
#include "game/world/effects/DashWave.h"

#include "engine/actions/Actions.h"
#include "game/world/Pictures.h"
#include "game/world/WorldConstants.h"

namespace game {

DashWave::DashWave(Node* layer) : Element(layer) {
    setPicture(addEffectArmature(this, "chongjibo2", {.anchor = anchor::kBottomLeft}))->play(0, true);
}

void DashWave::update() {
    joinLayerWhenNear(kPlayerZ + 1);
    // The run's last update only sets Idle; the next one hides the picture and puts it back at the
    // start.
    if (state == State::Idle) {
        picture->place({.at = {0, 0}, .opacity = kOpaque, .visible = false});
    } else if (!isMoving()) {
        state = State::Idle;
    }
}

void DashWave::followMap(Vec2 offset) {
    if (state == State::Running) Element::followMap(offset);
}

void DashWave::launch(float distance) {
    state = State::Running;
    picture->setVisible(true);
    picture->runAction(easeSineOut(spawn(moveTo(0.5f, {distance, 0}), fadeOut(0.5f))));
}

} // namespace game
