#include "game/world/terrain/Ballon.h"

#include "engine/scene/Build.h"
#include "game/world/Pictures.h"

#include <fmt/core.h>

namespace game {

namespace {

constexpr float kGoneX = -200;
constexpr float kGoneY = 1200;

} // namespace

Ballon::Ballon(int type, Node* layer) : Element(layer) {
    setPicture(addSprite(this, elementPicture(fmt::format("obj_ballon{}", type + 1)),
                         {.anchor = anchor::kBottomLeft, .scale = 0.8f}));
    layer->addChild(this, {.z = type + 1, .visible = false});
}

void Ballon::update() {
    if (state == State::Waiting && screenX() < kShowX) state = State::Rising;
    if (state != State::Rising) return;
    if (getPositionY() > kGoneY || screenX() < kGoneX) state = State::Gone;
    // One such move is too slow to see; it is their piling up, a new one each frame, that lifts the balloon.
    picture->runAction(easeSineIn(moveBy(50, {0, 1000})));
}

} // namespace game
