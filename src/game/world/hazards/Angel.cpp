/*
 * Runs a scripted fly-by as a chain of states, each started when the actions of the one before
 * have run out. The angel is created hidden and scrolls with the map until it is made visible;
 * then it rides to a fixed point, pauses, hands a chest or bomb to the lists in RunWorld and flies
 * off.
 */
#include "game/world/hazards/Angel.h"

#include "engine/actions/Actions.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"
#include "game/world/hazards/AngelBomb.h"
#include "game/world/hazards/AngelChest.h"

namespace game {

namespace {

constexpr Vec2 kDropPoint{1100, 460};
constexpr Vec2 kLoadOffset{-20, -100};
constexpr float kLastScale = 7;

} // namespace

Angel::Angel(AngelType type, Node* layer) : Element(layer), type(type) {
    armature = setPicture(
        addElementArmature(this, type == AngelType::Angel ? "obj_angle" : "obj_demon", {.anchor = anchor::kCentre}));
    armature->play(0, true);
    layer->addChild(this, {.z = kPlayerZ + 4, .visible = false});
}

void Angel::followMap(Vec2 offset) {
    // From the ride on, the actions set the position, and the map's scrolling would push the angel
    // off its path.
    if (state == State::Waiting) Element::followMap(offset);
}

void Angel::update() {
    if (state == State::Waiting && isVisible()) {
        state = State::Riding;
        runAction(moveTo(1, kDropPoint));
    } else if (state == State::Riding && !hasRunningActions()) {
        state = State::Dropping;
        // The delay does nothing but keep an action running, which holds the angel still for 0.1
        // seconds before the drop.
        runAction(delay(0.1f));
    } else if (state == State::Dropping && !hasRunningActions()) {
        dropLoad();
        flyOff();
    } else if (state == State::FlyingOff) {
        // The counter starts at 25, so the turn comes on the 26th update of the flight. After that
        // it is negative and does not match again.
        if (turnCounter-- == 0) armature->setDirection(1);
        // The final scale is the signal that the flight is over, so scaleTo must end on this same
        // constant.
        if (getScale() == kLastScale) state = State::Gone;
    }
}

void Angel::dropLoad() {
    const Vec2 point = getPosition() + kLoadOffset;
    if (type == AngelType::Angel) {
        RunWorld::angelChestVector.add(make<AngelChest>(layer))->placeOnScreen(point);
    } else {
        RunWorld::angelBombVector.add(make<AngelBomb>(layer))->placeOnScreen(point);
    }
}

void Angel::flyOff() {
    armature->play(1, true);
    armature->setDirection(-1);
    turnCounter = 25;
    state = State::FlyingOff;
    const float y = getPositionY();
    runAction(easeIn(spawn(bezierTo(0.5f, {0, y}, {0, y - 700}, {200, y - 200}), scaleTo(0.5f, kLastScale)), 2));
}

} // namespace game
