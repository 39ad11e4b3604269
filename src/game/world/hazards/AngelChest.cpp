/*
 * Takes the chest from its fall to its contents, one state per update, so the sound comes one
 * update before the contents appear.
 */
#include "game/world/hazards/AngelChest.h"

#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/world/RunWorld.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/pickups/PowerUp.h"

namespace game {

void AngelChest::update() {
    if (state == State::Falling) {
        fall();
    } else if (state == State::Lying && armature->isComplete()) {
        Globe::playEffect("music/sfx_r_broken.ogg");
        state = State::Bursting;
    } else if (state == State::Bursting) {
        scatter();
        state = State::Gone;
    }
}

void AngelChest::scatter() {
    // An even draw between the ring of coins and a magnet, which is added to RunWorld's list
    // slightly above the chest.
    if (Globe::getRandom(2) == 0) {
        Crystal::dropRing(layer, getPosition(), getPosition() + Vec2{200, 100});
    } else {
        RunWorld::magnetVector.add(make<Magnet>(layer))->placeOnScreen(getPosition() + Vec2{0, 50});
    }
}

} // namespace game
