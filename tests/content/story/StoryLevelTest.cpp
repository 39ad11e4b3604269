// Proofs that the twenty story levels can be won, by the first heroine with no training, skill, pet or revive.
// To see a level's figures while designing it: build/tests/story-tests --gtest_filter='*IsCleared*/level4'

#include "game/run/GameScene.h"
#include "game/setup/rules/LevelTable.h"
#include "game/world/boss/Boss.h"
#include "playtest/autopilot/Autopilot.h"
#include "support/PlayedRun.h"

#include <iostream>

using namespace game;
using playtest::RunOutcome;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kShortestLevel = 45 * kFramesPerSecond;
constexpr int kLongestLevel = 180 * kFramesPerSecond;
/// Drops and the places where crabs stop differ from run to run.
constexpr int kRuns = 3;

class StoryLevel : public PlayedRun, public testing::WithParamInterface<int> {
protected:
    const Level& level = kLevels[GetParam()];

    static RunOutcome play(int run) {
        seed(run);
        const RunOutcome outcome = playLevel(GetParam());
        std::cout << "run " << run << ": " << outcome << '\n';
        return outcome;
    }

    /// Only a cleared run keeps what it won.
    static bool someRunWins(const std::function<bool(const RunOutcome&)>& isWon) {
        for (int run = 1; run <= kRuns; ++run) {
            const RunOutcome outcome = play(run);
            if (outcome.cleared && isWon(outcome)) return true;
        }
        return false;
    }
};

TEST_P(StoryLevel, IsClearedWithoutADeathInGoodTime) {
    for (int run = 1; run <= kRuns; ++run) {
        const RunOutcome outcome = play(run);
        EXPECT_TRUE(outcome.cleared);
        EXPECT_THAT(outcome.deaths, testing::IsEmpty());
        EXPECT_GE(outcome.frames, kShortestLevel);
        EXPECT_LE(outcome.frames, kLongestLevel);
        if (level.mainTask == MainTaskKind::Boss) {
            ASSERT_TRUE(GameScene::boss);
            // Shots still in the air when it falls take it below zero.
            EXPECT_LE(outcome.bossHp, 0);
        }
    }
}

TEST_P(StoryLevel, BranchTaskCanBeWon) {
    EXPECT_TRUE(someRunWins([&](const RunOutcome& run) { return run.branchCount >= level.branchTaskGoal; }))
        << level.branchTaskDes();
}

TEST_P(StoryLevel, ScoreStoneCanBeWon) {
    EXPECT_TRUE(someRunWins([&](const RunOutcome& run) { return run.score >= level.rewardScoreGoal; }))
        << level.rewardScoreGoal;
}

TEST_P(StoryLevel, BothStarsCanBeWon) {
    // A star that an earlier run took is not counted again.
    int stars = 0;
    EXPECT_TRUE(someRunWins([&](const RunOutcome& run) { return (stars += run.stars) == 2; }));
}

TEST_P(StoryLevel, IsNotClearedByPressingNothing) {
    playtest::startLevel(GetParam());
    // The story and the tips before the start wait for a key.
    playtest::autoplay(kLongestLevel, [] { return GameScene::stage == RunStage::Running; });
    ASSERT_EQ(GameScene::stage, RunStage::Running);

    const auto isLost = [] {
        return GameScene::deathCount > 0 || GameScene::stage == RunStage::TimeOver ||
               GameScene::stage == RunStage::BossNotBeaten;
    };
    EXPECT_TRUE(playtest::stepUntil(isLost, kLongestLevel)) << "stage " << static_cast<int>(GameScene::stage);
}

INSTANTIATE_TEST_SUITE_P(Twenty, StoryLevel, testing::Range(0, static_cast<int>(std::size(kLevels))),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

} // namespace
