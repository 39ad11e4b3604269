/*
 * Shows the result screens after level and endless runs and checks the final figures, the saved
 * progress and the screen that follows. The helpers set up a run that wins three stones and read
 * the saved board back. Progress is read from storage, in some cases before the reveal has
 * finished, since leaving early must not lose it.
 */
#include "SetupScreens.h"

#include "game/home/MainScene.h"
#include "game/run/GameScene.h"
#include "game/setup/EndlessResultScene.h"
#include "game/setup/ResultScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

using namespace game;
using namespace playtest;

namespace {

class Results : public SetupScreens {
protected:
    /// Long enough for the longest reveal.
    static constexpr int kRevealFrames = 1500;

    // Both field stones and a score of 3000 win three stones in level 0. The board and its filling
    // follow from the owned count: 22 stones mean board 22 / 6 = 3 with 22 % 6 = 4 on it.
    void winThreeStones(int ownedStones, int frames = kRevealFrames) {
        enter(fmt::format(R"({{"type":100,"boardIndex":{}}})", ownedStones / 6));
        Player::collectAllMagicStones = ownedStones;
        Player::collectCurMagicStones = ownedStones % 6;
        SelectMapScene::collectNum[0] = {true, true};
        GameScene::score = 3000;
        show<ResultScene>(frames);
    }

    static std::pair<int, bool> savedBoard() {
        // Impossible or opposite values go in first, so a board that was never saved shows up as
        // -1. The reload also puts the saved values back for the screen that is still open.
        ResultScene::boardIndex = -1;
        ResultScene::isGotAllItem = false;
        reload({GameData::BoardIndex, GameData::GotAllItems});
        return {ResultScene::boardIndex, ResultScene::isGotAllItem};
    }
};

// After ten frames the reveal is still running, yet the coins, the next level and the main task
// must already be stored. The pay is 2497 / 32 = 78 on top of 1000.
TEST_F(Results, EndOnTheExactFiguresAndSaveTheRunBeforeTheReveal) {
    enter();
    GameScene::score = 2497;
    show<ResultScene>(10);
    HttpUtils::coins() = 0;
    SelectMapScene::completed[1] = SelectMapScene::mainTaskCompleted[0] = false;
    reload({GameData::Items, GameData::LevelsUnlocked, GameData::MainTasks});
    EXPECT_EQ(HttpUtils::coins(), 1078);
    EXPECT_TRUE(SelectMapScene::completed[1]);
    EXPECT_TRUE(SelectMapScene::mainTaskCompleted[0]);

    // Holding OK through the reveal must not change the figures it ends on.
    hold(Key::Ok);
    step(kRevealFrames);
    release(Key::Ok);
    step(100);
    EXPECT_TRUE(hasLabel("2497"));
    EXPECT_TRUE(hasLabel("78"));

    tap({Key::Back});
    EXPECT_TRUE(reach("SelectMapScene"));
}

TEST_F(Results, LeadANewcomerBackToTheMainMenu) {
    enter();
    MainScene::tutorial.back() = true;
    show<ResultScene>(kRevealFrames);
    tap({Key::Ok});
    EXPECT_TRUE(reach("MainScene"));
}

// Five stones and three new ones fill the first board and leave two over. The first OK therefore
// shows the next board on the same screen, without moving the saved index again, and the second
// one leaves.
TEST_F(Results, CarryLeftoverStonesToTheNextBoard) {
    winThreeStones(5);
    EXPECT_EQ(savedBoard(), std::pair(1, false));
    tap({Key::Ok});
    step(kRevealFrames);
    ASSERT_EQ(topScreenName(), "ResultScene");
    EXPECT_EQ(savedBoard(), std::pair(1, false));
    tap({Key::Ok});
    EXPECT_TRUE(reach("SelectMapScene"));
}

TEST_F(Results, SaveACompletedBoardBeforeItIsShown) {
    winThreeStones(3, 10);
    EXPECT_EQ(savedBoard(), std::pair(1, false));
}

// 8 + 3 = 11 stones put five on the second board, one short of filling it.
TEST_F(Results, KeepABoardThatIsNotFull) {
    winThreeStones(8);
    EXPECT_EQ(savedBoard(), std::pair(1, false));
}

// 22 + 3 = 25 stones fill four boards with one left over. The index stays at 3 and the flag
// records that no board follows.
TEST_F(Results, EndTheBoardsWithTheFourth) {
    winThreeStones(22);
    EXPECT_EQ(savedBoard(), std::pair(3, true));
    tap({Key::Ok, Key::Ok}); // the first answers the prompt for the stone left over
    EXPECT_TRUE(reach("SelectMapScene"));
}

// Eleven rivals score 19999 down to 19989, which puts the player's 9973 in twelfth place, on the
// page that starts with rank 11. The second run scores 500 and must leave 9973 on the board, but
// it still pays: 9973 / 32 = 311 and 500 / 32 = 15 coins.
TEST_F(Results, OfAnEndlessRunShowThePlayersPageAndKeepTheBestScore) {
    std::string rivals = "post User/SaveNickName nickName=星月 小露\n";
    for (int i = 1; i <= 11; ++i)
        rivals += fmt::format("user rival{0}\npost User/SaveNickName nickName=对手{0}\n"
                              "post User/SaveScore type=1&score={1}&isApend=false\n",
                              i, 20000 - i);
    enter(rivals);

    for (const int score : {9973, 500}) {
        GameScene::score = score;
        GameScene::runingDistance = 123456;
        show<EndlessResultScene>(180);
        EXPECT_THAT(visibleTexts(), testing::ElementsAre("1234", std::to_string(score), std::to_string(score / 32)));
        step(200);
        EXPECT_THAT(visibleTexts(), testing::ElementsAre("11", "对手11", "19989", "12", "星月 小露", "9973"));

        tap({Key::Ok});
        ASSERT_TRUE(reach("EndlessScene"));
        EXPECT_TRUE(hasLabel("9973"));
        EXPECT_TRUE(hasLabel("对手8"));
    }
    EXPECT_EQ(HttpUtils::coins(), 1000 + 311 + 15);
}

} // namespace
