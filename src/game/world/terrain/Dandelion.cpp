/*
 * Moves the puff by kDrift each frame until burst() stops it and plays a one-shot animation, whose
 * end makes update() mark it Gone.
 */
#include "game/world/terrain/Dandelion.h"

#include "game/world/Pictures.h"
#include "game/world/WorldConstants.h"

namespace game {

constexpr float kGoneX = -200;

Dandelion::Dandelion(Node* layer, AwardType awardType)
    : Element(layer), awardType(awardType), armature(addElementArmature(this, "obj_4_dandelion")) {
    armature->play(0, true);
}

void Dandelion::burst() {
    state = State::Bursting;
    armature->play(1, false);
}

void Dandelion::update() {
    joinLayerWhenNear(kPlayerZ + 3);
    if (screenX() < kGoneX || (state == State::Bursting && armature->isComplete())) state = State::Gone;
    // Without a parent it keeps its place in the map, so the drift starts only once it is in the
    // layer.
    if (state != State::Drifting || !getParent()) return;
    baseX += kDrift.x;
    baseY += kDrift.y;
}

} // namespace game
