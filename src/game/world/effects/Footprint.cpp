/*
 * Joins the layer as soon as it is made and marks itself Gone once it has scrolled 150 past the
 * left edge.
 */
#include "game/world/effects/Footprint.h"

#include "engine/scene/Build.h"

namespace game {

constexpr float kGoneX = -150;

Footprint::Footprint(Node* layer) : Element(layer) {
    setPicture(addSprite(this, "gameScene/effects/footprint.png", {.anchor = anchor::kBottomLeft}));
    layer->addChild(this);
}

void Footprint::update() {
    if (screenX() < kGoneX) state = State::Gone;
}

} // namespace game
