/*
 * Plays the task screen with key presses and checks what the awards show, pay and save. Most tests
 * name the player's earned progress as stored text, since open() has to store it before the launch
 * for the game to load it, and then walks from the main menu to the task list. The last test runs
 * without a game and looks only at log lines.
 */
#include "engine/core/Log.h"
#include "game/home/MainScene.h"
#include "game/home/rules/TaskClaims.h"
#include "game/home/tasks/TaskChest.h"
#include "game/home/tasks/TaskRecords.h"
#include "game/home/tasks/TaskScene.h"
#include "game/world/player/Player.h"
#include "support/PlayedGame.h"

using namespace game;
using namespace playtest;

namespace {

class Tasks : public PlayedGame {
protected:
    void open(std::string_view earned) {
        store(std::string(kNamedPlayer).append(earned));
        launch();
        enterMainMenu();
        tap({Key::Left, Key::Left, Key::Ok});
        ASSERT_TRUE(reach("TaskScene"));
        step(100);
    }

    /// Presses Ok and, if that opens the reward box, closes it again.
    static bool claim() {
        tap({Key::Ok});
        // An Ok that pays nothing leaves the task screen on top, so the name of the top screen
        // tells a paid claim from a refused one.
        if (topScreenName() != "BoxAniScene") return false;
        step(60);
        tap({Key::Ok});
        return reach("TaskScene");
    }
};

} // namespace

TEST_F(Tasks, FiveDailyAwardsArePaidAndSavedAndNoSixth) {
    open("post User/SaveDailyTaskRunResult runResult=99");
    EXPECT_FALSE(claim()) << "the task is not done";
    tap({Key::Right});
    for (int box = 0; box < 5; ++box) {
        EXPECT_TRUE(MainScene::hasCompleteTip[1]);
        EXPECT_TRUE(claim()) << "box " << box;
    }
    EXPECT_FALSE(claim());
    EXPECT_FALSE(MainScene::hasCompleteTip[1]);

    reload({GameData::Items, GameData::MagicBooks});
    // The player starts with 1000 coins and 100 star diamonds. The five awards add 1300 coins, 50
    // star diamonds and two magic books, and the reload fetches them from what was saved.
    EXPECT_EQ(HttpUtils::coins(), 1000 + 300 + 1000);
    EXPECT_EQ(HttpUtils::starDiamonds(), 100 + 10 + 40);
    EXPECT_EQ(Player::allMagicNum[0], 2);
}

TEST_F(Tasks, AClaimBeforeTheAnswerIsNotUsedUp) {
    open("post User/SaveDailyTaskRunResult runResult=2\npost User/SaveTaskJindu jindu=1");
    // The tasks are asked for again and claimed before the answer is handled. Both claims must
    // come back empty without marking the tasks as paid, or the claims below would fail.
    HttpUtils::getInstance().getDailyTask();
    EXPECT_TRUE(tasks::claimDaily().empty());
    EXPECT_TRUE(tasks::claimGroup().empty());

    EXPECT_TRUE(claim());
    EXPECT_FALSE(claim()) << "the next task is not done";
    tap({Key::Right});
    EXPECT_TRUE(claim());
    EXPECT_EQ(HttpUtils::coins(), 1000 + 500 + 300);
}

TEST_F(Tasks, TwoAwardsOfOneKindAreSummedAndAnUnknownKindIsBooks) {
    open("");
    // The answer goes straight to its handler, so this group replaces the stored one. Its two
    // awards must end as a single line of seven books.
    HttpUtils::getInstance().handleData("getTaskGroup", R"({"Result":0,"ModelObject":[5,1,3,5,2,3,7,4,[],"五"]})");
    tap({Key::Ok});
    step(60);
    EXPECT_TRUE(isShown("[魔法书]x7")) << stateAsJson();
    EXPECT_EQ(Player::allMagicNum[0], 7);
}

TEST_F(Tasks, TheNextTaskShowsNothingOfTheLast) {
    open("post User/SaveTaskJindu jindu=1");
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"完成新手教学", "500", "20"}));
    ASSERT_TRUE(claim());
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"收集200个金币或蛋糕", "600"}));
    // The second award's place is hidden, rather than left at the old amount or at nothing.
    const auto texts = visibleTexts();
    // With the second award hidden, the first one's 600 is the last visible text; a leftover 20
    // would come after it.
    EXPECT_EQ(texts.back(), "600");
}

TEST_F(Tasks, TheScreensOwnChestTellsOfItsAward) {
    open("");
    auto* chest = topScreen()->addChild(make<TaskChest>());
    chest->getChildren().front()->setScale(1); // nothing else brings it into sight
    chest->reveal({RewardType::MagicBooks, 3});
    EXPECT_THAT(visibleTexts(), testing::Contains("恭喜,获得了魔法书3个"));
    chest->shrinkAway();
    step(60);
    EXPECT_EQ(chest->getOpacity(), 0);
}

TEST(TaskRecords, AGroupLogsItselfAndEachOfItsTasks) {
    // Static, so that the lambda can reach it without a capture and the sink, which stays set,
    // never outlives it.
    static std::vector<std::string> lines;
    setLogSink([](std::string_view line) { lines.emplace_back(line); });
    const auto group = make<TaskGroup>(7, 1, 2, 30, std::vector{make<Task>(3, "coins", 200, 0, 15)});
    EXPECT_THAT(lines, testing::ElementsAre("groupId:7,awardType:1,awardId:2,awardCount:30",
                                            "taskType:3,desc:coins,param1:200,param2:0,finishNow:15"));
}
