/*
 * Moves coins and notes by one step per call while the magnet has hold of them. A coin remembers
 * in isMagnetized that it was caught, so it no longer needs the magnet to be on; a note keeps no
 * such mark and stops with the magnet.
 */
#include "game/run/collisions/Magnetism.h"

#include "game/foundation/Globe.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/pickups/Note.h"
#include "game/world/player/Player.h"

#include <cmath>

namespace game {

namespace {

constexpr float kShakeRange = 1000;
constexpr float kPullRange = 600;
constexpr float kItemRangeBonus = 200;
constexpr float kSlowPull = 30;
constexpr float kFastPull = 50;

// Each axis is measured on its own, so the range is a square and its edge is outside. With the
// magnet item the pull range of 600 becomes 800.
bool isWithin(const Element& element, const Player& player, float range) {
    const Vec2 gap = element.getPosition() - player.getXY();
    if (player.hasMagnetItem) range += kItemRangeBonus;
    return std::abs(gap.x) < range && std::abs(gap.y) < range;
}

// Splits the step along the angle between the two points: a speed of 30 at 60 degrees adds 15 to
// baseX and about 26 to baseY.
void pull(Element& element, Vec2 from, const Player& player, float speed) {
    const float angle = toRadians(Globe::getAngle(player.middle(), from));
    element.baseX += speed * std::cos(angle);
    element.baseY += speed * std::sin(angle);
}

bool catches(Crystal& coin, const Player& player) {
    if (coin.state == Crystal::State::Taken || (!player.isMagnetOn && !coin.isMagnetized)) return false;
    if (player.isMagnetOn && isWithin(coin, player, kShakeRange)) coin.isMagnetShake = true;
    // A coin caught earlier must pass this too: beyond the pull range it is not moved.
    if (!isWithin(coin, player, kPullRange)) return false;
    return coin.isMagnetized = true;
}

} // namespace

void pullCoin(Crystal& coin, const Player& player) {
    if (catches(coin, player)) pull(coin, coin.picturePosition(), player, kSlowPull);
}

void pullBonusCoin(Crystal& coin, const Player& player) {
    if (catches(coin, player)) pull(coin, coin.getPosition(), player, kFastPull);
}

void pullNote(Note& note, const Player& player) {
    if (note.state != Note::State::Taken && player.isMagnetOn && isWithin(note, player, kPullRange)) {
        pull(note, note.getPosition(), player, kFastPull);
    }
}

} // namespace game
