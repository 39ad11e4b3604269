/*
 * Scrolls two layered pairs of pictures through scrollPair, the near one at the full map speed and
 * the far one at half of it, to give depth.
 */
#include "game/run/scenery/BonusBackdrop.h"

#include "engine/scene/Build.h"
#include "game/run/scenery/Backdrop.h"

namespace game {

constexpr float kFarY = 182;

BonusBackdrop::BonusBackdrop(Node* layer) {
    for (Sprite*& sprite : nearPair)
        sprite = addSprite(layer, "gameScene/bg/bg_special0.png", {.anchor = anchor::kBottomLeft});
    for (Sprite*& sprite : farPair)
        sprite = addSprite(layer, "gameScene/bg/bg_special1.png", {.z = -1, .anchor = anchor::kBottomLeft});
    // A zero step sets the starting positions without scrolling.
    update(0);
}

void BonusBackdrop::update(float mapSpeedX) {
    scrollPair(nearPair, notePowerBgNearX, mapSpeedX, 0);
    scrollPair(farPair, notePowerBgFarX, 0.5f * mapSpeedX, kFarY);
}

} // namespace game
