/*
 * Scrolls a gem with the map while it lies; once taken it lets go of the map, so its flight alone
 * moves it, and ends above 750.
 */
#include "game/world/pickups/Gem.h"

namespace game {

constexpr float kFlownY = 750;

Gem::Gem(Node* layer) : Pickup(layer) {
    showArmature("obj_gem");
}

void Gem::update() {
    if (screenX() < kGoneX || (state == State::Taken && getPositionY() > kFlownY)) state = State::Gone;
}

void Gem::followMap(Vec2 offset) {
    if (state == State::Lying) Element::followMap(offset);
}

} // namespace game
