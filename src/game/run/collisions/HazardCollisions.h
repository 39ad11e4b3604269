#pragma once

// What happens when the player meets an enemy or a hazard: who is beaten, and what is dropped.

namespace game {

void collisionWithCrab();
void collisionWithSpider();
void collisionWithDandelion();
void collisionWithHugeStone();
void collisionWithDarkFlame();
void collisionWithAngelBomb();
void collisionWithLightBush();
/// Bats, magic waves and bags, which cost mana.
void collisionWithDrainers();

} // namespace game
