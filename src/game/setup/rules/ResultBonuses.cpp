/*
 * Collects the bonuses that apply to a character and uses them to pay out a run. `payOutRun`
 * writes the raised score back to `GameScene`, so a second call would raise it again and pay
 * twice.
 */
#include "game/setup/rules/ResultBonuses.h"

#include "game/foundation/Globe.h"
#include "game/foundation/Rewards.h"
#include "game/progression/rules/Costumes.h"
#include "game/progression/rules/PetSummoning.h"
#include "game/run/GameScene.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

namespace game {
namespace {

constexpr PerCharacter<bool> kPetRaisesScore{false, false, true, true, true};

// A character's bonus is the sum over all that she has bought, but counts only while she wears one of these.
constexpr Grid<bool, kCharacterCount, 5> kIsScoreCostume{
    {{0, 1, 0, 0, 1}, {0, 0, 1, 0, 1}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 1}, {0, 0, 0, 0, 0}}};
constexpr Grid<bool, kCharacterCount, 5> kIsCoinCostume{
    {{0, 0, 1, 0, 1}, {0, 0, 1, 0, 1}, {0, 1, 1, 0, 1}, {0, 0, 1, 1, 0}, {0, 0, 0, 0, 0}}};

} // namespace

ResultBonuses ResultBonuses::of(int character) {
    const int dress = Player::playerDressID[character];
    ResultBonuses bonuses;
    // The score bonus needs the character's own pet, while the coin pet below helps every
    // character once it is owned.
    bonuses.hasScorePet = Pet::isHasPet[character] && kPetRaisesScore[character];
    if (bonuses.hasScorePet) bonuses.petScoreBonus = Pet::reward[character][PetRewardSlot::FinalScore];
    if (Pet::isHasPet[kCoinPet]) bonuses.petCoinBonus = Pet::reward[kCoinPet][PetRewardSlot::FinalCoins];
    // Costume 4 of character 0 is marked in both grids and so gives both bonuses.
    if (kIsScoreCostume[character][dress])
        bonuses.costumeScoreBonus = Player::dressAdd[character][DressBonusKind::ScoreBonus];
    if (kIsCoinCostume[character][dress])
        bonuses.costumeCoinBonus = Player::dressAdd[character][DressBonusKind::CoinBonus];
    return bonuses;
}

ResultBonuses payOutRun() {
    const auto bonuses = ResultBonuses::of(Globe::playerType);
    // The coins are taken from the raised score. With a pet bonus of 0.5, a score of 3200 becomes
    // 4800, or 150 coins; a coin factor of 1.25 makes 187.5, paid as 187.
    GameScene::score = bonuses.raisedScore(GameScene::score);
    addToProfile({RewardType::Coins, bonuses.coinsFor(GameScene::score)});
    return bonuses;
}

} // namespace game
