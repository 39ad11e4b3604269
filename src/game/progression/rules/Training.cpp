/*
 * Sells levels for coins and decides which attribute gets each star. `train` checks with
 * `canTrain`, raises the level, then takes the turn after `TalentScene::propIndex` and lets
 * `firstOpenAttribute` pass over full attributes. That index is stored again at the end, so it
 * carries the rotation from one level to the next.
 */
#include "game/progression/rules/Training.h"

#include "game/foundation/net/HttpUtils.h"
#include "game/progression/TalentScene.h"
#include "game/world/player/Player.h"

namespace game {
namespace {

constexpr int kFirstPrice = 1000;
constexpr int kPriceRise = 200;

std::optional<int> firstOpenAttribute(int character, int from) {
    // Looks at each attribute once, wrapping round: from 3 the order is 3, 0, 1, 2.
    for (int skipped = 0; skipped < kAttributeCount; ++skipped)
        if (const int attribute = (from + skipped) % kAttributeCount; !isAttributeFull(character, attribute))
            return attribute;
    return std::nullopt;
}

} // namespace

int trainingPrice(int level) {
    // Level 1 lists at 1000 and level 3 at 1400; at a training rate of 0.5 they cost 500 and 700.
    return TalentScene::priceOf(TalentEntry::Training, kFirstPrice + (level - 1) * kPriceRise);
}

bool isAtMaxLevel(int character) {
    // The last entry of the row limits the heroine's own level, while `isAttributeFull` picks its
    // limit by attribute.
    return Player::playerLv[character] >= Player::talentMaxLevel[character].back();
}

bool canTrain(int character) {
    return !isAtMaxLevel(character) && HttpUtils::coins() >= trainingPrice(Player::playerLv[character]);
}

bool isAttributeFull(int character, int attribute) {
    return Player::levelCount[character][attribute] >= Player::talentMaxLevel[character][attribute];
}

std::optional<Training> train(int character) {
    if (!canTrain(character)) return std::nullopt;

    using enum GameData;
    auto& server = HttpUtils::getInstance();
    // Read before the level goes up, or she would be charged for the step after this one.
    const int price = trainingPrice(Player::playerLv[character]);
    ++Player::playerLv[character];
    server.saveGameData(PlayerLevels);

    // The starting value of -1 leads to attribute 0, and 3 wraps back to 0.
    const int inTurn = (TalentScene::propIndex[character] + 1) % kAttributeCount;
    const auto attribute = firstOpenAttribute(character, inTurn);
    TalentScene::propIndex[character] = attribute.value_or(inTurn);
    if (attribute) {
        HttpUtils::coins() -= price;
        server.saveGameData(Items);
        ++Player::levelCount[character][*attribute];
        float& bonus = Player::propAdd[character][*attribute];
        bonus = static_cast<float>(bonus + Player::attributeStarStep[*attribute]);
    }
    server.saveGameData({AttributeIndex, AttributeBonuses, AttributeLevels});
    return Training{attribute};
}

} // namespace game
