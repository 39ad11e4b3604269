#include "game/run/VerticalScroll.h"

#include "game/world/map/MyMap.h"
#include "game/world/player/Player.h"

#include <cmath>

namespace game {

namespace {

/// The view rests while she runs between these heights, and follows a fall that begins above the third.
constexpr float kLowY = 160;
constexpr float kHighY = 250;
constexpr float kHighFallY = 550;
/// A flight is followed above this height of the map.
constexpr float kHighFlightY = 658;
constexpr float kGroundSpeed = 5;

} // namespace

float verticalScrollSpeed(const Player& player, const MyMap& map, float present) {
    const auto up = [&](float speed) { return map.offsetY + present < map.offsetYMax ? speed : 0; };
    const auto down = [&](float speed) { return map.offsetY - present > map.offsetYMin ? -speed : 0; };

    if (player.stage == PlayerStage::Transform) {
        if (player.isBossTransform) return present;
        return player.y + map.offsetY > kLowY ? up(kGroundSpeed) : down(kGroundSpeed);
    }
    if (player.stage == PlayerStage::Jump && !player.isFlyStarted) return present;

    const float airSpeed = std::abs(player.fall());
    if (player.y < kLowY) return up(player.isOnGround ? kGroundSpeed : airSpeed);
    if (player.isOnGround) return player.y > kHighY ? down(kGroundSpeed) : 0;
    const float highY = player.stage == PlayerStage::Land ? kHighFallY : map.offsetY + kHighFlightY;
    return player.y > highY ? down(3 * airSpeed) : 0;
}

} // namespace game
