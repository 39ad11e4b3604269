/*
 * Checks what a passed level pays and records: score, coins, pet fragments, boxes, stones and
 * unlocks. Each case prepares static game state, settles a level through pass and reads both the
 * returned LevelResult and the state that the settlement changed. Passing the same level
 * repeatedly is how the cases tell a first reward from a later one.
 */
#include "game/setup/rules/LevelResult.h"

#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/rules/LevelTable.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

// Settling moves levelIndex on to the next level, so it is set anew for each call, even when the
// same level is passed again.
LevelResult pass(int level, float score = 0) {
    SelectMapScene::levelIndex = level;
    GameScene::score = score;
    return settlePassedLevel();
}

TEST(LevelResult, PaysScoreAndCoinsWithTheBonusesOfPetAndCostume) {
    constexpr int kNoPet = -1;
    const struct {
        const char* what;
        int character, dress, ownedPet;
        float score;
        int coins;
    } cases[] = {
        {"no bonus", 0, 0, kNoPet, 6400, 200},
        {"a score costume", 0, 1, kNoPet, 9600, 300},
        {"a coin costume", 0, 2, kNoPet, 6400, 225},
        {"a costume with both", 0, 4, kNoPet, 9600, 337},
        {"bought but not worn", 0, 3, kNoPet, 6400, 200},
        {"the last heroine's costumes give nothing", 4, 4, kNoPet, 6400, 200},
        {"the first two pets do not raise the score", 1, 0, 1, 6400, 200},
        {"her own score pet", 3, 0, 3, 8000, 250},
        {"another's score pet", 3, 0, 4, 6400, 200},
        {"the coin pet helps every heroine", 0, 0, 2, 6400, 300},
        {"score factors multiply, coin bonuses add", 2, 2, 2, 12000, 609},
    };
    // Entry 3 raises the score and entry 4 the coins. For the costumes below these are entries 4
    // and 5.
    Pet::reward.fill({0, 0, 0, 0.25f, 0.5f});
    Player::dressAdd.fill({0, 0, 0, 0, 0.5f, 0.125f});

    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Globe::playerType = test.character;
        Player::playerDressID[test.character] = test.dress;
        // Leaves at most one pet owned; kNoPet matches no index, so it clears them all.
        for (int pet = 0; pet < kCharacterCount; ++pet) Pet::isHasPet[pet] = pet == test.ownedPet;
        HttpUtils::coins() = 1000;

        EXPECT_FLOAT_EQ(pass(0, 6400).score, test.score);
        EXPECT_EQ(HttpUtils::coins(), 1000 + test.coins);
    }
}

// Each counter is tried one below its goal and then exactly on it. The second success pays a box
// instead, so the fragments rise by one in total.
TEST(LevelResult, BranchTaskGivesAFragmentOnceAndBoxesAfterThat) {
    const struct {
        int level;
        int* counter;
        int goal, pet;
    } cases[] = {{1, &GameScene::collectCrab, 15, 1},
                 {2, &GameScene::collectSpider, 5, 2},
                 {3, &GameScene::collectNote, 65, 3},
                 {6, &GameScene::collectCake, 450, 2},
                 {10, &GameScene::noteScore, 6000, 2}};

    for (const auto& test : cases) {
        SCOPED_TRACE(kLevels[test.level].branchTaskDes());
        // Several cases share pet 2, so the count is read anew for each instead of being assumed
        // to start from a fixed number.
        const int fragments = Pet::petNeedFragment[test.pet][0];
        TreasureScene::treasureNum = 0;

        *test.counter = test.goal - 1;
        EXPECT_EQ(pass(test.level).branchReward, BranchReward::None);
        *test.counter = test.goal;
        EXPECT_EQ(pass(test.level).branchReward, BranchReward::PetFragment);
        EXPECT_EQ(pass(test.level).branchReward, BranchReward::MysteryBox);
        EXPECT_EQ(Pet::petNeedFragment[test.pet][0], fragments + 1);
        EXPECT_EQ(TreasureScene::treasureNum, 1);
    }
}

// The same 2000 points fail without a costume and pass with one, since 2000 * 1.5 = 3000 is what
// the goals are compared with.
TEST(LevelResult, ScoreGoalsCountTheBonuses) {
    EXPECT_FALSE(pass(0, 2000).wonScoreStone);

    Player::playerDressID[0] = 1;
    Player::dressAdd[0][4] = 0.5f;
    const LevelResult result = pass(0, 2000);
    EXPECT_TRUE(result.wonScoreStone);
    EXPECT_EQ(result.branchReward, BranchReward::PetFragment);
}

// The first two entries of hasMagic are the field stones and the third is the score stone. The
// second pass picks up both field stones but wins one, because the other was credited before. A
// third pass has to leave the totals at 3.
TEST(LevelResult, CreditsEachStoneOnce) {
    SelectMapScene::collectNum[0] = {false, true};
    const LevelResult first = pass(0, 2500);
    EXPECT_EQ(first.wonFieldStones, 1);
    EXPECT_TRUE(first.wonScoreStone);
    EXPECT_THAT(SelectMapScene::hasMagic[0], ElementsAre(false, true, true));

    SelectMapScene::collectNum[0] = {true, true};
    const LevelResult second = pass(0, 2500);
    EXPECT_EQ(second.currentLevelGotStar, 1);
    EXPECT_EQ(second.wonFieldStones, 1);
    EXPECT_EQ(second.currentItemGotStar, 2);
    EXPECT_TRUE(second.ownedScoreStone);
    EXPECT_FALSE(second.wonScoreStone);

    pass(0, 2500);
    EXPECT_EQ(SelectMapScene::magicAllNum[0], 3);
    EXPECT_EQ(Player::collectAllMagicStones, 3);
}

// Each tier takes six stones before the next gets any: 13 gives 6, 6 and 1, and the current count
// is the 1 in the open tier. Past 30 the tiers stay full and the surplus is the current count, so
// 60 leaves 30.
TEST(LevelResult, SpreadsTheStonesOverTiersOfSix) {
    const struct {
        int all;
        std::array<int, 5> tiers;
        int current;
    } steps[] = {{5, {5, 0, 0, 0, 0}, 5},  {6, {6, 0, 0, 0, 0}, 0},  {13, {6, 6, 1, 0, 0}, 1}, {18, {6, 6, 6, 0, 0}, 0},
                 {26, {6, 6, 6, 6, 2}, 2}, {30, {6, 6, 6, 6, 6}, 0}, {60, {6, 6, 6, 6, 6}, 30}};

    for (const auto& step : steps) {
        SCOPED_TRACE(step.all);
        Player::collectAllMagicStones = step.all;
        pass(0);
        const auto& stones = Player::curMagicStones;
        // The fifth tier is kept in mysticalDressStones, not in the array. The extra parentheses
        // keep the commas in the braces from splitting the macro's arguments.
        EXPECT_EQ((std::array{stones[0][2], stones[1][2], stones[2][2], stones[3][2], Player::mysticalDressStones}),
                  step.tiers);
        EXPECT_EQ(Player::collectCurMagicStones, step.current);
        EXPECT_EQ(stones[4][2], 0);
    }
}

TEST(LevelResult, UnlocksTheNextLevelAndEndsTheGuidanceAfterTheSecond) {
    MainScene::m_bIsNewHand = true;
    EXPECT_FALSE(pass(0).endsGuidance);
    EXPECT_TRUE(MainScene::m_bIsNewHand);
    EXPECT_TRUE(SelectMapScene::completed[1]);
    EXPECT_FALSE(SelectMapScene::completed[2]);
    EXPECT_EQ(SelectMapScene::levelIndex, 1);

    EXPECT_TRUE(pass(1).endsGuidance);
    EXPECT_FALSE(MainScene::m_bIsNewHand);
    // The end of the guidance clears the first and last entries and turns on those between them.
    EXPECT_THAT(MainScene::tutorial, ElementsAre(false, true, true, true, true, true, true, true, false));

    // The last level has no successor, so the index stays put while its main task is still
    // recorded.
    pass(kLevelCount - 1);
    EXPECT_EQ(SelectMapScene::levelIndex, kLevelCount - 1);
    EXPECT_TRUE(SelectMapScene::mainTaskCompleted.back());
}

} // namespace
} // namespace game
