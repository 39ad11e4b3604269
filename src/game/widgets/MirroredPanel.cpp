/*
 * Joins a picture and its flipped copy at the centre of a new node, then hands that node to the
 * parent with the caller's placement.
 */
#include "game/widgets/MirroredPanel.h"

#include "engine/scene/Build.h"

namespace game {

Node* addMirroredPanel(Node* parent, std::string_view halfPicture, const Placement& placement) {
    auto panel = make<Node>();
    auto* left = addSprite(panel, halfPicture, {.anchor = anchor::kRight});
    auto* right = addSprite(panel, halfPicture, {.anchor = anchor::kLeft});
    right->setFlippedX(true);

    // The size must be set before `getCentre` is read. A 300 by 400 half gives 600 by 800, with
    // the seam at x = 300.
    panel->setContentSize({2 * left->getWidth(), 2 * left->getHeight()});
    panel->setAnchorPoint(anchor::kCentre);
    left->setPosition(panel->getCentre());
    right->setPosition(panel->getCentre());
    return parent->addChild(panel, placement);
}

} // namespace game
