#pragma once

// Gravity, and what holds the player up, stops her or swallows her.

namespace game {

void updateTile();
void updateSpecialMapTile();
/// Lets her fall for the frame, then lands her, kills her, stops her at a wall or bumps her head.
void collisionWithTiles();
void collisionWithPlatform();
/// The same in the bonus stage, where any touch lands her.
void collisionWithSpecialMapTile();

} // namespace game
