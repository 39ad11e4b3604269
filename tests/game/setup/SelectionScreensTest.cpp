#include "SetupScreens.h"

#include "game/foundation/Bridge.h"
#include "game/home/MainScene.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/SelectRoleScene.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

using namespace game;
using namespace playtest;

namespace {

class LevelSelection : public SetupScreens {
protected:
    // The outcome has to be in place before the screen is shown, because the screen acts on it as
    // it opens.
    static void returnFromRun(bool hasPassed) {
        GameScene::isGaming = true;
        GameScene::passLevelSuccess = hasPassed;
        show<SelectMapScene>();
    }

    static void turn(Key key, int times) {
        for (int i = 0; i < times; ++i) tap({key});
    }
};

// Nine levels are unlocked, so the screen opens on index 8 and Right cannot go further. Ten turns
// left are more than the eight needed and stop at the first level; four to the right then reach
// index 4, a boss level.
TEST_F(LevelSelection, OpensOnTheHighestLevelAndTurnsOnlyAmongTheUnlocked) {
    enter();
    std::fill_n(SelectMapScene::completed.begin(), 9, true);
    show<SelectMapScene>();
    EXPECT_TRUE(isShown("得分达到4500"));
    turn(Key::Right, 1);
    EXPECT_TRUE(isShown("得分达到4500"));

    turn(Key::Left, 10);
    EXPECT_TRUE(isShown("得分达到3000"));
    EXPECT_FALSE(isShown("得分达到4500"));

    turn(Key::Right, 4);
    tap({Key::Ok});
    ASSERT_TRUE(reach("SelectRoleScene"));
    EXPECT_EQ(SelectMapScene::levelIndex, 4);
    EXPECT_EQ(GameScene::gameMode, GameMode::Boss);
}

TEST_F(LevelSelection, OpensAllWaitingBoxesInOneRollAfterAPassedLevel) {
    enter(R"({"type":27,"treasureNumData":3})");
    // A box may pay coins, star diamonds or magic books, so the three are compared together and
    // the test holds whatever is rolled.
    const auto wealth = [] { return std::tuple(HttpUtils::coins(), HttpUtils::starDiamonds(), Player::allMagicNum); };
    const auto before = wealth();

    returnFromRun(true);
    tap({Key::Back});
    step(100);
    EXPECT_TRUE(isShown("个"));
    const auto paid = wealth();
    EXPECT_NE(paid, before);

    // The payment and the emptied box count must already be stored while the reward is still on
    // the screen.
    reload({GameData::Items, GameData::MagicBooks, GameData::MysteryBoxes});
    EXPECT_EQ(wealth(), paid);
    EXPECT_EQ(TreasureScene::treasureNum, 0);
    step(200);
    EXPECT_EQ(SelectMapScene::sceneStage, SelectMapStage::Browse);
}

// Level 10 is the last to get the offer, and a guided player gets none even at level 1. The
// waiting box stays unopened in all three cases, since a failed run opens none.
TEST_F(LevelSelection, AfterAFailureForgetsTheStonesAndMakesTheOfferUpToLevelTen) {
    enter(R"({"type":27,"treasureNumData":1})");
    for (const auto& [level, isGuided, screen] :
         {std::tuple{10, false, "ChooseScene"}, {11, false, "SelectMapScene"}, {1, true, "SelectMapScene"}}) {
        Player::playerLv[0] = level;
        MainScene::tutorial.back() = isGuided;
        SelectMapScene::collectNum[0][1] = true;
        returnFromRun(false);
        EXPECT_EQ(topScreenName(), screen) << level;
        EXPECT_FALSE(SelectMapScene::collectNum[0][1]);
        EXPECT_EQ(TreasureScene::treasureNum, 1);
    }
}

class CharacterSelection : public SetupScreens {
protected:
    static constexpr std::string_view kLockedHint = "次日登录免费解锁";

    void faceSecondHeroine(int edition, int starDiamonds) {
        enter(fmt::format(R"({{"type":0,"itemData":[0,0,0,0,0,0,0,0,0,0,{}]}})", starDiamonds), edition);
        show<SelectRoleScene>();
        tap({Key::Right});
        step(20);
    }
};

// The price is 180 and the unlock is stored within two frames of paying. The screen still shows
// the locked hint and keeps the first heroine, so the stored state runs ahead of the visible one
// until she is faced again.
TEST_F(CharacterSelection, SavesTheUnlockWithThePaymentButRevealsItLater) {
    faceSecondHeroine(kShopEdition, 180);
    press(Key::Ok);
    step(2);
    // Cleared so that the reload has to bring the unlock back from storage.
    SelectRoleScene::playerUnlock[1] = false;
    reload({GameData::Items, GameData::CharactersUnlocked});
    EXPECT_TRUE(SelectRoleScene::playerUnlock[1]);
    EXPECT_EQ(HttpUtils::starDiamonds(), 0);
    EXPECT_TRUE(isShown(kLockedHint));
    EXPECT_EQ(Globe::playerType, 0);

    tap({Key::Back, Key::Right, Key::Ok});
    EXPECT_FALSE(isShown(kLockedHint));
    EXPECT_EQ(Globe::playerType, 1);
    EXPECT_TRUE(reach("ChooseScene"));
}

// One diamond short of the price fails first. Then 999 are plenty, so it is the edition that has
// to stop the sale.
TEST_F(CharacterSelection, SellsNothingToThePoorOrOutsideTheShopEdition) {
    faceSecondHeroine(kShopEdition, 179);
    tap({Key::Ok});
    EXPECT_EQ(HttpUtils::starDiamonds(), 179);

    Globe::version = kStandardEdition;
    HttpUtils::starDiamonds() = 999;
    tap({Key::Ok});
    EXPECT_EQ(HttpUtils::starDiamonds(), 999);
    EXPECT_FALSE(SelectRoleScene::playerUnlock[1]);
    EXPECT_EQ(SelectRoleScene::stage, RoleStage::Ready);
}

// Back has no effect while the video plays; the screen moves on when the host reports its end.
TEST_F(CharacterSelection, TheShowcaseWaitsForTheVideo) {
    struct VideoPlayer : Host {
        // Keeps the command for the check below and also returns it as the answer.
        std::string call(std::string_view command) override { return lastCommand = command; }
        std::string lastCommand;
    } videoPlayer;

    enter();
    show<SelectRoleScene>();
    Globe::isPlayVideo = true;
    Bridge::setHost(&videoPlayer);
    tap({Key::Ok, Key::Back});
    EXPECT_THAT(videoPlayer.lastCommand, testing::EndsWith("/character_1.mp4,1,"));
    EXPECT_EQ(SelectRoleScene::stage, RoleStage::WaitVideo);

    Bridge::backAction("endVideo", "1");
    EXPECT_TRUE(reach("ChooseScene"));
    // The host is a local object, so the bridge has to let go of it before the test returns.
    Bridge::setHost(nullptr);
}

} // namespace
