/*
 * Settles a passed level by changing the static progress of the player, pets, treasure and level
 * map, and records the outcome for display. The order matters: the payout raises the score first,
 * and the branch task and the score stone are then judged by the raised score. `settleStones`
 * notes the old stone counts before it adds new ones, and `spreadStonesOverTiers` afterwards
 * derives the tier counts from the new total. `settlePassedLevel` must run once per run, since
 * each call pays the coins again.
 */
#include "game/setup/rules/LevelResult.h"

#include "game/home/MainScene.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/rules/LevelTable.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace game {
namespace {

constexpr int kLastGuidedLevel = 1;

float achieved(BranchMeasure measure) {
    switch (measure) {
    case BranchMeasure::Score: return GameScene::score;
    case BranchMeasure::Crabs: return GameScene::collectCrab;
    case BranchMeasure::Spiders: return GameScene::collectSpider;
    case BranchMeasure::Notes: return GameScene::collectNote;
    case BranchMeasure::Cakes: return GameScene::collectCake;
    case BranchMeasure::NoteScore: return GameScene::noteScore;
    }
    // Reached only by a value outside the enum.
    return 0;
}

BranchReward settleBranchTask(int levelIndex) {
    const Level& level = kLevels[levelIndex];
    if (achieved(level.branchMeasure) < level.branchTaskGoal) return BranchReward::None;
    // The flag is set once the branch task has been achieved, so the first success gives a pet
    // fragment and each later one a mystery box.
    if (SelectMapScene::isFirstCompleted[levelIndex]) {
        ++TreasureScene::treasureNum;
        return BranchReward::MysteryBox;
    }
    SelectMapScene::isFirstCompleted[levelIndex] = true;
    ++Pet::petNeedFragment[level.petFrag][0];
    return BranchReward::PetFragment;
}

/// False if the stone was taken before.
bool takeStone(int levelIndex, int stone) {
    if (SelectMapScene::hasMagic[levelIndex][stone]) return false;
    SelectMapScene::hasMagic[levelIndex][stone] = true;
    ++SelectMapScene::magicAllNum[levelIndex];
    ++Player::collectAllMagicStones;
    return true;
}

void settleStones(LevelResult& result) {
    const int level = result.levelIndex;
    // Read before `takeStone` changes the flags and totals. The score stone is subtracted so that
    // only field stones are left in the count.
    result.ownedScoreStone = SelectMapScene::hasMagic[level][kScoreStone];
    result.currentLevelGotStar = SelectMapScene::magicAllNum[level] - (result.ownedScoreStone ? 1 : 0);
    // Once all five tiers are full the running count goes on past a tier's size: 40 stones leave
    // 40 - 30 = 10, capped here to 6.
    result.currentItemGotStar = std::min(Player::collectCurMagicStones, kStonesPerTier);

    // The score is tested first, because `takeStone` marks the stone as owned as soon as it is
    // called.
    result.wonScoreStone = result.score >= kLevels[level].rewardScoreGoal && takeStone(level, kScoreStone);
    // The flags, unlike the run's own count, also know a stone that was picked up before a restart.
    for (int stone = 0; stone < kScoreStone; ++stone)
        if (SelectMapScene::collectNum[level][stone] && takeStone(level, stone)) ++result.wonFieldStones;
}

/// The stones that fill the tiers up to and including `lastTier`.
int getMagicStones(std::span<const int> tierSizes, int lastTier) {
    return std::accumulate(tierSizes.begin(), tierSizes.begin() + (lastTier + 1), 0);
}

/// A run adds at most three stones, so only the tier being filled and the one before it can change.
void spreadStonesOverTiers() {
    constexpr int kTierCount = 5;
    constexpr auto kTierSizes = filledWith<kTierCount>(kStonesPerTier);
    constexpr int kThirdCostume = 2;
    // The last tier is kept in a variable of its own, the others in their heroine's third costume
    // slot.
    const auto stonesOf = [](int tier) -> int& {
        return tier == kTierCount - 1 ? Player::mysticalDressStones : Player::curMagicStones[tier][kThirdCostume];
    };

    // `tier` ends as the number of full tiers. With 14 stones it is 2: tier 1 is set to 6 and tier
    // 2 to 14 - 12 = 2. With none full, the sum up to tier -1 is empty and gives 0.
    int tier = 0;
    while (tier < kTierCount && Player::collectAllMagicStones >= getMagicStones(kTierSizes, tier)) ++tier;
    Player::collectCurMagicStones = Player::collectAllMagicStones - getMagicStones(kTierSizes, tier - 1);
    // Closes a tier that this run has stepped over. Going from 5 stones to 7 sets tier 0 to 6 and
    // tier 1 to 1.
    if (tier > 0) stonesOf(tier - 1) = kTierSizes[tier - 1];
    if (tier < kTierCount) stonesOf(tier) = Player::collectCurMagicStones;
}

} // namespace

LevelResult settlePassedLevel() {
    const int level = SelectMapScene::levelIndex;
    // `payOutRun` replaces `GameScene::score` with the raised score, so it has to run before the
    // score is read below.
    LevelResult result{.levelIndex = level, .bonuses = payOutRun()};
    result.score = GameScene::score;
    result.branchReward = settleBranchTask(level);
    settleStones(result);
    spreadStonesOverTiers();

    SelectMapScene::mainTaskCompleted[level] = true;
    // Read after the flag above is set, so passing the guided level itself counts; it stays true
    // on later passes.
    result.endsGuidance = SelectMapScene::mainTaskCompleted[kLastGuidedLevel];
    if (result.endsGuidance) MainScene::endGuidance();

    // Moves the selection on, so later code must take the played level from `result.levelIndex`.
    // After the last level the selection stays.
    if (level + 1 < kLevelCount) {
        SelectMapScene::levelIndex = level + 1;
        SelectMapScene::completed[level + 1] = true;
    }
    return result;
}

} // namespace game
