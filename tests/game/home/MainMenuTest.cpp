/*
 * Plays the main menu through its keys, from the turning ring of entries to the offer of a maximum
 * level. Each test stores a profile on the test server, launches the game and walks to the menu,
 * then presses keys and lets frames pass. Results are read from the screen and the game's statics.
 * To prove that something was saved, a test clears those statics and reloads them from the server.
 */
#include "game/foundation/Globe.h"
#include "game/home/ChooseScene.h"
#include "game/home/MainScene.h"
#include "game/world/player/Player.h"
#include "support/PlayedGame.h"

using namespace game;
using namespace playtest;
using testing::ElementsAre;

namespace {

constexpr std::string_view kLockMessage = "完成关卡模式第5关后解锁";

class MainMenu : public PlayedGame {
protected:
    // The profile has to be stored before the launch, since the first visit to the menu fetches
    // it.
    void enter(std::string_view moreProfile = "") {
        store(std::string(kNamedPlayer) + std::string(moreProfile));
        launch();
        enterMainMenu();
    }

    void openOffer(int starDiamonds) {
        enter();
        // The diamonds are set after entering, as the menu's first fetch would overwrite them. The
        // player type and the tag are in place before the overlay is created for them.
        HttpUtils::starDiamonds() = starDiamonds;
        Globe::playerType = 2;
        ChooseScene::chooseTag = ChooseScene::kOfferAfterFailure;
        topScreen()->openOverlay(ChooseScene::create());
        step(60);
    }
};

} // namespace

TEST_F(MainMenu, IgnoresKeysWhileTurningAndStaysUsableAfterTheLockMessage) {
    enter();
    press(Key::Left);
    // This second press falls into the turn and is dropped. The ring moves by one entry only and
    // stops at the locked one.
    press(Key::Left);
    step(30);
    tap({Key::Ok});
    EXPECT_TRUE(isShown(kLockMessage));

    step(40);
    tap({Key::Left, Key::Left, Key::Ok, Key::Ok, Key::Ok, Key::Ok});
    EXPECT_EQ(topScreenName(), "MainScene");
    tap({Key::Back});
    EXPECT_TRUE(reach("MenuScene"));
}

TEST_F(MainMenu, TakesAKeyOnlyInTheSecondFrameAfterTheRingHasStopped) {
    enter();
    step(30);
    press(Key::Left); // to the locked entry, whose Ok shows the lock message
    hold(Key::Ok);
    int frames = 0;
    // The limit of 30 ends the loop if the message never comes.
    while (!isShown(kLockMessage) && frames < 30) {
        step();
        ++frames;
    }
    release(Key::Ok);
    // The turn's first frame of movement went by inside the press; nine more, one at rest, then the key.
    EXPECT_EQ(frames, 11);
}

TEST_F(MainMenu, FetchesTheWholeProfileOnTheFirstVisitOnly) {
    enter(R"({"type":2,"playerLevelData":[3,1,1,1,1]})");
    EXPECT_EQ(Player::playerLv[0], 3);

    // The 4 is not uploaded, so a second fetch would bring back the 3.
    Player::playerLv[0] = 4;
    press(Key::Back);
    enterMainMenu();
    EXPECT_EQ(topScreenName(), "MainScene");
    EXPECT_EQ(Player::playerLv[0], 4);
}

TEST_F(MainMenu, NewcomerCanOnlyFollowTheGuide) {
    enter(R"({"type":29,"tutorialData":[true,true,true,true,true,true,true,true,true]})");
    // Right and Back have no effect under the guide, so Ok still opens the entry it points to.
    tap({Key::Right, Key::Back, Key::Ok});
    EXPECT_TRUE(reach("SelectMapScene"));
    EXPECT_TRUE(MainScene::selectLevelInGame);
}

TEST_F(MainMenu, MaxLevelOfferIsPaidAndSaved) {
    openOffer(100);
    tap({Key::Left, Key::Ok});
    ASSERT_TRUE(reach("MainScene"));

    // With the memory cleared, the values checked below can only come from the server.
    Player::playerLv = {};
    Player::levelCount = {};
    Player::propAdd = {};
    reload({GameData::Items, GameData::PlayerLevels, GameData::AttributeLevels, GameData::AttributeBonuses});
    EXPECT_EQ(HttpUtils::starDiamonds(), 0);
    EXPECT_THAT(Player::playerLv, ElementsAre(1, 1, 26, 1, 1));
    // The four counts add up to 25, one for each level gained from 1 to 26.
    EXPECT_THAT(Player::levelCount[2], ElementsAre(7, 8, 6, 4));
    EXPECT_FLOAT_EQ(Player::propAdd[2][1], 0.28f);
}

TEST_F(MainMenu, MaxLevelOfferStaysOpenWhenUnaffordableAndNoIsFree) {
    // One diamond less than the price.
    openOffer(99);
    tap({Key::Left, Key::Ok});
    step(120);
    EXPECT_EQ(topScreenName(), "ChooseScene");

    tap({Key::Right, Key::Ok});
    ASSERT_TRUE(reach("MainScene"));
    EXPECT_EQ(HttpUtils::starDiamonds(), 99);
    EXPECT_EQ(Player::playerLv[2], 1);
}
