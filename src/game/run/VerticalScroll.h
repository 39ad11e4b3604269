#pragma once

namespace game {

class MyMap;
class Player;

/// How far the map, and the player with it, moves up the screen in the next frame to keep her in view. `present` is
/// this frame's speed.
float verticalScrollSpeed(const Player& player, const MyMap& map, float present);

} // namespace game
