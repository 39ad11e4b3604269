/*
 * Drives a spider from its wait off screen to its end. `update` shows it and plays the drop once
 * it scrolls in past x 1200, then loops the hanging animation when the drop is complete. `defeat`
 * only starts the hit animation; a later `update` sees it finish, counts the spider in `RunWorld`
 * and marks it gone.
 */
#include "game/world/hazards/Spider.h"

#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"

namespace game {

namespace {

constexpr float kGoneX = -200;
constexpr float kDropX = 1200;
constexpr float kHarmlessThread = 180;

} // namespace

Spider::Spider(Node* layer, AwardType awardType) : Element(layer), awardType(awardType) {
    armature = setPicture(addElementArmature(this, "obj_3_spider", {.visible = false}));
}

Rect Spider::getRect() const {
    return pictureBox(kHarmlessThread);
}

void Spider::defeat() {
    state = State::Hit;
    armature->play(2, false);
}

void Spider::update() {
    joinLayerWhenNear(16);
    // A spider that leaves the screen during its hit animation becomes Gone here, so it never
    // reaches the count below.
    if (screenX() < kGoneX) state = State::Gone;
    if (state == State::Waiting && screenX() < kDropX) {
        showAndPlay(armature);
        state = State::Dropping;
    } else if (state == State::Dropping && armature->isComplete()) {
        armature->play(1, true);
        state = State::Hanging;
    } else if (state == State::Hit && armature->isComplete()) {
        ++RunWorld::collectSpider;
        state = State::Gone;
    }
}

} // namespace game
