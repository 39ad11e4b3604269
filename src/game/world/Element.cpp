/*
 * Converts between map and screen places and derives collision boxes from an element's picture.
 * Scrolling adds the map's offset to `baseX` and `baseY`, so both placing methods set these.
 */
#include "game/world/Element.h"

#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"
#include "game/world/map/MyMap.h"
#include "game/world/player/Player.h"

#include <cmath>

namespace game {

void Element::placeInMap(Vec2 point) {
    baseX = point.x;
    baseY = point.y;
    setPosition(point);
}

void Element::placeOnScreen(Vec2 point) {
    // With an offset of -300, screen x 500 is stored as 800, and the next scroll yields 500 again.
    placeInMap(point - RunWorld::mapUtils->offset());
    setPosition(point);
}

MyArmature* Element::setArmature(std::string_view name, Size trim) {
    return setPicture(addElementArmature(this, name, {.anchor = anchor::kBottomLeft}), trim);
}

void Element::adoptPicture(Node* node, Size trim) {
    picture = node;
    const Size size = node->getBoundingBox().size();
    // Measured once: later changes to the picture's size do not reach `rect`, whereas `pictureBox`
    // measures anew.
    rect = {0, 0, size.width - trim.width, size.height - trim.height};
}

bool Element::isMapHeld() {
    return RunWorld::player->isDropping;
}

bool Element::joinLayerWhenNear(int z) {
    if (getParent() || screenX() >= kEnterX) return false;
    layer->addChild(this, {.z = z});
    return true;
}

Rect Element::pictureBox(float topTrim) const {
    Rect box = picture->getBoundingBox().movedBy(getPosition());
    box.height -= topTrim;
    return wholePixels(box);
}

Rect wholePixels(const Rect& rect) {
    const float left = std::trunc(rect.left());
    const float bottom = std::trunc(rect.bottom());
    // Edges are cut, not the width: 10.7 to 16.2 becomes 10 to 16, width 6.
    return {left, bottom, std::trunc(rect.right()) - left, std::trunc(rect.top()) - bottom};
}

} // namespace game
