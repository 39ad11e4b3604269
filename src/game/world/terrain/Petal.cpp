/*
 * Picks one of two action sets in the constructor. A drifting petal goes only when screenX falls
 * below -200, while a near one is watched by update() until its move and growth are both done,
 * then plays a random animation and fades.
 */
#include "game/world/terrain/Petal.h"

#include "engine/actions/Actions.h"
#include "game/foundation/Globe.h"
#include "game/world/Pictures.h"
#include "game/world/WorldConstants.h"

namespace game {

namespace {

constexpr float kGoneX = -200;

float drawn(int count, int least = 0) {
    return static_cast<float>(Globe::getRandom(count) + least);
}

ActionPtr randomScale(int count, int least) {
    const float scale = drawn(count, least);
    return scaleTo(drawn(5, 1), scale);
}

} // namespace

Petal::Petal(Node* layer, bool isNear)
    : Element(layer), armature(setPicture(addElementArmature(this, "obj_4_flower"))) {
    armature->play(0, true);
    // This is drawn for near petals too, though only drift() uses it.
    const float seconds = drawn(500) / 100 + 2;
    if (isNear) {
        approach();
    } else {
        drift(seconds);
    }
}

void Petal::drift(float seconds) {
    // Drawing the first scale in its own statement fixes the order of the random draws, since C++
    // does not fix the order in which arguments are evaluated.
    auto shrink = randomScale(3, 0);
    armature->runAction(loop(std::move(shrink), randomScale(5, 1)));
    armature->runAction(moveTo(seconds, {-drawn(500, 1000), drawn(1000, -500)}));
}

void Petal::approach() {
    state = State::Nearing;
    armature->runAction(moveTo(1, {-drawn(500), 0}));
    armature->runAction(scaleTo(1, drawn(4, 6)));
}

void Petal::update() {
    joinLayerWhenNear(kPlayerZ + 5);
    if (screenX() < kGoneX) state = State::Gone;
    if (state != State::Nearing || armature->hasRunningActions()) return;
    armature->play(Globe::getRandom(3) + 1, false);
    armature->runAction(fadeOut(1));
    // Leaving Nearing keeps the fade from being started again when it ends.
    state = State::Fading;
}

} // namespace game
