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

// These cost mana instead of a life.
void collisionWithBat();
void collisionWithMagicWave();
void collisionWithBag();

} // namespace game
