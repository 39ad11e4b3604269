/*
 * Checks the small rules behind the setup screens without opening a screen: the turning level
 * window, the setup of each kind of run, the mystery box odds, the counting figures and the
 * ranking pages. The cases concentrate on the edges of each rule, where a wrong bound would show.
 */
#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/rules/CountUp.h"
#include "game/setup/rules/LevelTable.h"
#include "game/setup/rules/LevelWindow.h"
#include "game/setup/rules/MysteryBox.h"
#include "game/setup/rules/RankPage.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

/// The level number in each slot; negative where the slot is hidden.
std::vector<int> numbersIn(const LevelWindow& window) {
    std::vector<int> numbers;
    for (int slot = 0; slot < LevelWindow::kSlotCount; ++slot)
        numbers.push_back((window.levelIn(slot) + 1) * (window.isShown(slot) ? 1 : -1));
    return numbers;
}

// The seven slots form a ring and each keeps its level until it is the farthest from the centre.
// Turning from level 1 to 2 moves the centre to slot 1, so slot 4 changes from 18 to 5 and the
// others stay. Levels that wrap past either end are hidden.
TEST(LevelWindow, RefillsOnlyTheFarthestSlotAndHidesTheWrap) {
    LevelWindow window(0);
    EXPECT_THAT(numbersIn(window), ElementsAre(1, 2, 3, 4, -18, -19, -20));
    window.turn(+1);
    EXPECT_THAT(numbersIn(window), ElementsAre(1, 2, 3, 4, 5, -19, -20));

    window = LevelWindow(kLevelCount - 1);
    EXPECT_EQ(window.centreSlot(), 5);
    EXPECT_THAT(numbersIn(window), ElementsAre(-2, -3, 17, 18, 19, 20, -1));
    window.turn(-1);
    EXPECT_THAT(numbersIn(window), ElementsAre(-2, 16, 17, 18, 19, 20, -1));
}

TEST(LevelTable, SetsUpEachKindOfRun) {
    const auto setUp = [] {
        return std::tuple(SelectMapScene::levelIndex, SelectMapScene::mapIndex, SelectMapScene::bossType,
                          GameScene::gameMode);
    };
    setUpStoryRun(5);
    EXPECT_EQ(setUp(), std::tuple(5, 2, -1, GameMode::Timed));
    setUpStoryRun(11);
    EXPECT_EQ(setUp(), std::tuple(11, 3, 1, GameMode::Boss));
    // Set up after a boss run, so a boss or level index left over from it would show here.
    setUpEndlessRun();
    EXPECT_EQ(setUp(), std::tuple(0, 5, -1, GameMode::Endless));
}

// The rolls tested are the edges of each range: 0 to 2 and 3 to 6 pay coins, 7 and 8 star
// diamonds, and 9 a magic book.
TEST(MysteryBox, PaysByTheFirstRoll) {
    using enum RewardType;
    const struct {
        int roll;
        RewardType type;
        int least, most;
    } cases[] = {{0, Coins, 600, 799},    {2, Coins, 600, 799},    {3, Coins, 800, 999}, {6, Coins, 800, 999},
                 {7, StarDiamonds, 1, 3}, {8, StarDiamonds, 1, 3}, {9, MagicBooks, 1, 1}};

    for (const auto& test : cases) {
        SCOPED_TRACE(test.roll);
        // The roll that picks the kind is recognised by its bound of 10. Other rolls return 0 here
        // and bound - 1 below, which gives the smallest and largest amounts.
        const Reward least = rollMysteryBox([&](int bound) { return bound == 10 ? test.roll : 0; });
        const Reward most = rollMysteryBox([&](int bound) { return bound == 10 ? test.roll : bound - 1; });
        EXPECT_EQ(std::tuple(least.type, least.count, most.count), std::tuple(test.type, test.least, test.most));
    }
}

TEST(CountUp, NeverOvershootsAndEndsOnTheTotal) {
    for (const float total : {1.0f, 2501.0f, 13757.0f, 999999.0f}) {
        CountUp count;
        for (int frame = 0; frame < CountUp::kFrames; ++frame) {
            ASSERT_LT(count.of(total), total);
            count.step();
        }
        // One step past the last frame must neither overshoot nor lose the exact total.
        count.step();
        EXPECT_TRUE(count.isOver());
        EXPECT_EQ(count.of(total), total);
    }
}

// A page holds ten ranks, so rank 10 is still on the first and 11 opens the second. Ranks of 0 and
// -1 fall on the first page too.
TEST(RankPage, HoldsTheRank) {
    for (const auto& [rank, skipped] : {std::pair{-1, 0}, {0, 0}, {1, 0}, {10, 0}, {11, 10}, {20, 10}, {21, 20}})
        EXPECT_EQ(ranksBeforePageOf(rank), skipped) << rank;
}

} // namespace
} // namespace game
