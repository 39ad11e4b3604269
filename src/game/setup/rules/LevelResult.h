#pragma once

#include "game/setup/rules/ResultBonuses.h"

namespace game {

/// Magic stones count in tiers of this many, each toward one heroine's third costume.
constexpr int kStonesPerTier = 6;

enum class BranchReward { None, PetFragment, MysteryBox };

/// What a passed level brought, for the results screen to show.
struct LevelResult {
    int levelIndex = 0;
    ResultBonuses bonuses;
    float score = 0; ///< with the bonuses
    BranchReward branchReward = BranchReward::None;

    int currentLevelGotStar = 0; ///< the level's field stones before this run
    int wonFieldStones = 0;
    bool ownedScoreStone = false;
    bool wonScoreStone = false;
    int currentItemGotStar = 0; ///< the stones of the tier being filled before this run

    bool endsGuidance = false;

    bool completesTier() const { return currentItemGotStar + wonFieldStones + wonScoreStone >= kStonesPerTier; }
};

/// Turns the run that has just been passed into lasting progress: coins, the branch task's reward, magic stones, the
/// end of the newcomer guidance and the next level. It changes the profile and uploads nothing.
LevelResult settlePassedLevel();

} // namespace game
