/*
 * Counts 240 frames down and pops up a new picture every 60.
 */
#include "game/run/hud/ResumeCountdown.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/world/Pictures.h"

#include <fmt/core.h>

namespace game {

ResumeCountdown::ResumeCountdown(Node* parent)
    : downTimeSprite(parent->addChild(make<Sprite>(), {.at = {640, 396}, .z = 10, .scale = 0.0f})) {}

bool ResumeCountdown::step() {
    // Pictures 3, 2, 1 and 0 come at 239, 179, 119 and 59, the first on the first call. The 241st
    // call falls below zero, resets the count and returns true.
    if (--countdownFrames < 0) {
        countdownFrames = kFrames;
        return true;
    }
    if (countdownFrames % 60 == 59) {
        downTimeSprite->setTexture(elementPicture(fmt::format("downTime{}", countdownFrames / 60)));
        downTimeSprite->stopAllActions();
        downTimeSprite->runAction(sequence(scaleTo(0.2f, 2), scaleTo(0.8f, 0)));
    }
    return false;
}

} // namespace game
