#pragma once

#include "game/foundation/Types.h"

#include <string>
#include <string_view>

namespace game {

enum class MainTaskKind : int { Reach = 0, TimeLimit = 1, Boss = 2 };

/// What a branch task counts.
enum class BranchMeasure { Score, Crabs, Spiders, Notes, Cakes, NoteScore };

constexpr int kNoBoss = -1;

/// The constant facts of a story level.
struct Level {
    int mapId; ///< the scenery set
    MainTaskKind mainTask;
    int bossTypeData;
    BranchMeasure branchMeasure;
    int branchTaskGoal;
    int petFrag;         ///< the pet whose fragment the branch task gives the first time
    int rewardScoreGoal; ///< the score that earns the third magic stone

    std::string_view mainTaskDes() const;
    std::string branchTaskDes() const;
};

// clang-format off
constexpr PerLevel<Level> kLevels = [] {
    using enum MainTaskKind;
    using enum BranchMeasure;
    return PerLevel<Level>{{
        {0, Reach,     kNoBoss, Score,     3000, 0,  2500},
        {1, TimeLimit, kNoBoss, Crabs,       15, 1,  4000},
        {2, Reach,     kNoBoss, Spiders,      5, 2, 12000},
        {3, Reach,     kNoBoss, Notes,       65, 3, 12000},
        {4, Boss,      0,       Score,     1800, 0,  1800},
        {2, TimeLimit, kNoBoss, Spiders,     15, 1,  4800},
        {1, Reach,     kNoBoss, Cakes,      450, 2, 13750},
        {3, TimeLimit, kNoBoss, Notes,       35, 3,  5000},
        {4, TimeLimit, kNoBoss, Score,     4500, 0,  4500},
        {0, Reach,     kNoBoss, Notes,       95, 1, 12500},
        {1, Reach,     kNoBoss, NoteScore, 6000, 2, 12500},
        {3, Boss,      1,       Score,     4000, 3,  4500},
        {2, Reach,     kNoBoss, Spiders,     20, 1, 12500},
        {4, TimeLimit, kNoBoss, Score,     5000, 2,  5000},
        {0, Reach,     kNoBoss, Cakes,      900, 3,  2300},
        {1, Reach,     kNoBoss, Crabs,       40, 1, 15000},
        {2, TimeLimit, kNoBoss, Spiders,     15, 2,  6500},
        {3, TimeLimit, kNoBoss, Notes,       38, 3,  7500},
        {4, Reach,     kNoBoss, Notes,      100, 2, 35000},
        {0, Boss,      2,       Score,     6000, 3,  6000},
    }};
}();
// clang-format on

/// Two stones lie in each level; the third is earned by the score.
constexpr int kStonesPerLevel = 3;
constexpr int kScoreStone = 2;

/// Writes the set-up that the next run reads.
void setUpStoryRun(int levelIndex);
void setUpEndlessRun();

} // namespace game
