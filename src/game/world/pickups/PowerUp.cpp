/*
 * Ends a prize on the update after it is taken, or once it lies past the left edge; a bouncing one
 * first has to come to rest.
 */
#include "game/world/pickups/PowerUp.h"

namespace game {

PowerUp::PowerUp(Node* layer, std::string_view armatureName, float bounceSpeedX)
    : Pickup(layer), bounceSpeedX(bounceSpeedX) {
    showArmature(armatureName);
}

void PowerUp::update() {
    if (state == State::Taken || (state == State::Lying && screenX() < kGoneX)) state = State::Gone;
    if (state == State::Bouncing && bounce(bounceSpeedX)) state = State::Lying;
}

} // namespace game
