/*
 * Takes the price first, and only then overwrites the character's levels and bonuses and saves
 * them in one call.
 */
#include "game/home/rules/MaxLevelOffer.h"

#include "game/foundation/Globe.h"
#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/world/player/Player.h"

namespace game {

bool buyMaxLevel() {
    if (!spendStarDiamonds(kMaxLevelPrice)) return false;

    const int character = Globe::playerType;
    const auto& maxima = Player::talentMaxLevel[character];
    for (std::size_t attribute = 0; attribute < Player::playerPropAddInit.size(); ++attribute) {
        Player::levelCount[character][attribute] = maxima[attribute];
        // The bonus is set, not added to: level 10 at 5 a level gives 50, whatever was there
        // before.
        Player::propAdd[character][attribute] = maxima[attribute] * Player::playerPropAddInit[attribute];
    }
    // The row's last entry serves as the player level.
    Player::playerLv[character] = maxima.back();

    using enum GameData;
    HttpUtils::getInstance().saveGameData({Items, AttributeBonuses, AttributeLevels, PlayerLevels});
    return true;
}

} // namespace game
