/*
 * Shortens a gauge by cropping its picture and moves the end piece along.
 */
#include "game/run/hud/HudBar.h"

#include "engine/scene/Sprite.h"

namespace game {

HudBar::HudBar(Sprite* middle, Node* end) : middle(middle), end(end), fullSize(middle->getContentSize()) {
    // The box is read before the anchor changes. Anchored at its left, the picture then keeps that
    // edge while it is cropped.
    const Rect box = middle->getBoundingBox();
    middle->place({.at = {box.left(), box.centre().y}, .anchor = anchor::kLeft});
    if (end) fullEndX = end->getPositionX();
}

void HudBar::show(float share) {
    const float width = share * fullSize.width;
    middle->setTextureRect({0, 0, width, fullSize.height});
    // The cut is scaled into the parent's units: width 200, share 0.25 and scale 1.5 move the end
    // 225 to the left.
    if (end) end->setPositionX(fullEndX - (fullSize.width - width) * middle->getScaleX());
}

Vec2 HudBar::tip() const {
    return {middle->getWidth(), fullSize.height / 2};
}

} // namespace game
