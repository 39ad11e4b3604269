/*
 * Changes the profile's balances in place through a pointer chosen by reward type, and uploads
 * only in `payOut`, once after all rewards are added.
 */
#include "game/foundation/Rewards.h"

#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/world/player/Player.h"

#include <algorithm>
#include <climits>

namespace game {
namespace {

int* balanceOf(RewardType type) {
    switch (type) {
    case RewardType::Coins: return &HttpUtils::coins();
    case RewardType::StarDiamonds: return &HttpUtils::starDiamonds();
    case RewardType::MagicBooks: return &Player::allMagicNum[Globe::playerType];
    // A null pointer marks a kind without a balance here, which `addToProfile` skips.
    default: return nullptr;
    }
}

} // namespace

void addToProfile(Reward reward) {
    // `0LL` widens the sum before clamping: INT_MAX plus 1 stays INT_MAX, and 3 minus 10 gives 0.
    if (int* balance = balanceOf(reward.type))
        *balance = static_cast<int>(std::clamp<long long>(0LL + *balance + reward.count, 0, INT_MAX));
}

void payOut(std::span<const Reward> rewards) {
    for (const Reward& reward : rewards) addToProfile(reward);
    HttpUtils::getInstance().saveGameData({GameData::Items, GameData::MagicBooks});
}

bool spendStarDiamonds(int price) {
    if (HttpUtils::starDiamonds() < price) return false;
    HttpUtils::starDiamonds() -= price;
    return true;
}

} // namespace game
