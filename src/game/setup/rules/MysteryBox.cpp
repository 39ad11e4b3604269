/*
 * Rolls 0 to 9 for one reward: three in ten give 600 to 799 coins, four 800 to 999, two 1 to 3
 * star diamonds, one a magic book.
 */
#include "game/setup/rules/MysteryBox.h"

namespace game {

Reward rollMysteryBox(const std::function<int(int)>& random) {
    const int roll = random(10);
    if (roll < 3) return {RewardType::Coins, 600 + random(200)};
    if (roll < 7) return {RewardType::Coins, 800 + random(200)};
    if (roll < 9) return {RewardType::StarDiamonds, 1 + random(3)};
    return {RewardType::MagicBooks, 1};
}

} // namespace game
