/*
 * Takes the game from the login over the home page to the main menu and checks the commands sent
 * to the surrounding shell, the calendar of daily awards and the exit panel. Where a test installs
 * its own silent shell, nothing answers the game by itself, so the test has to send the login and
 * the end of the video through Bridge::backAction. The stored player, the day and the edition are
 * settled before or at the launch.
 */
#include "game/foundation/Bridge.h"
#include "game/foundation/Globe.h"
#include "game/home/MenuScene.h"
#include "game/setup/SelectRoleScene.h"
#include "game/world/player/Player.h"
#include "support/PlayedGame.h"

using namespace game;
using namespace playtest;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

/// A shell that notes the commands and leaves the answering to the test.
struct SilentShell : Host {
    // The bridge is given a pointer to this object, so the destructor has to take it back before
    // the shell is gone.
    SilentShell() { Bridge::setHost(this); }
    ~SilentShell() override { Bridge::setHost(nullptr); }
    std::string call(std::string_view command) override {
        commands.emplace_back(command);
        // The empty text answers nothing; the game goes on only when the test calls
        // Bridge::backAction.
        return {};
    }
    std::vector<std::string> commands;
};

class Title : public PlayedGame {
protected:
    static void takeAward() {
        press(Key::Ok);
        step(90);
        press(Key::Ok);
        step(60);
    }
};

} // namespace

TEST_F(Title, WaitsForTheShellsLoginAndVideoAndPlaysItOnce) {
    store(kNamedPlayer);
    SilentShell shell;
    launch();
    // The login is still unanswered, so neither key may lead past the login screen.
    tap({Key::Ok, Key::Back});
    EXPECT_EQ(topScreenName(), "LoginScene");

    Bridge::backAction("login", options.user);
    awaitHomePage();
    tap({Key::Ok});
    EXPECT_EQ(topScreenName(), "MenuScene");
    // Only the end of the video's path is compared, as the folder before it depends on where the
    // game runs.
    EXPECT_THAT(shell.commands, ElementsAre("0,0,", EndsWith("opening.mp4,0,")));

    // Emptying the list first means that a second playing of the video would show up in the check
    // below.
    shell.commands.clear();
    Bridge::backAction("endVideo", "0");
    enterMainMenu();
    press(Key::Back);
    awaitHomePage();
    EXPECT_THAT(shell.commands, ElementsAre("2,0,", "2,0,"));
}

TEST_F(Title, EditionOneSkipsThePlatformLoginTheNewcomerRunAndTheCalendar) {
    SilentShell shell;
    launch(kDirectLoginEdition);
    // No login is answered here and no player is stored; the end of the video is all that the home
    // page waits for.
    step(2);
    Bridge::backAction("endVideo", "0");
    awaitHomePage();
    EXPECT_EQ(HttpUtils::isLogin, 1);
    EXPECT_EQ(topScreenName(), "MenuScene");
    EXPECT_THAT(shell.commands, ElementsAre(EndsWith("opening.mp4,0,"), "2,0,"));
}

TEST_F(Title, EditionTwoOffersTheCalendarOnTheFirstVisitOnly) {
    store(kNamedPlayer);
    day = 3;
    launch(kSingleAwardEdition);
    ASSERT_TRUE(reach("DailyAwardScene"));
    takeAward();
    enterMainMenu();

    press(Key::Back);
    HttpUtils::isLogin = 1;
    // Installed only now, so that it notes the commands of the second visit alone.
    const SilentShell shell;
    awaitHomePage();
    EXPECT_EQ(topScreenName(), "MenuScene");
    EXPECT_THAT(shell.commands, ElementsAre());
}

TEST_F(Title, CalendarAddsToTheStoredBooksOfTheCurrentCharacter) {
    store(kNamedPlayer);
    // Each pass stores the records with its own day set, and the loop leaves the day at 3 for the
    // launch.
    for (day = 1; day <= 2; ++day)
        store(R"({"type":1,"playerIdData":2}
{"type":8,"playerMagicData":[4,5,6,7,8]})");
    launch();
    ASSERT_TRUE(reach("DailyAwardScene"));
    takeAward();

    Player::allMagicNum = {};
    reload({GameData::MagicBooks});
    // Character 2 had 6 books and gets 3, which makes 9; the other counts must stay as stored.
    EXPECT_THAT(Player::allMagicNum, ElementsAre(4, 5, 9, 7, 8));
    EXPECT_EQ(topScreenName(), "MenuScene");
}

TEST_F(Title, SecondDayBringsTheHeroineInPlaceOfCoins) {
    store(kNamedPlayer);
    day = 1;
    launch();
    ASSERT_TRUE(reach("DailyAwardScene"));
    takeAward();

    SelectRoleScene::playerUnlock = {};
    reload({GameData::CharactersUnlocked, GameData::Items});
    EXPECT_THAT(SelectRoleScene::playerUnlock, ElementsAre(true, true, false, false, false));
    EXPECT_EQ(HttpUtils::coins(), 1000);
}

TEST_F(Title, SecondDayPaysCoinsToWhoeverHasHer) {
    // The stored record has the second character unlocked already, so the award turns into 1000
    // coins.
    store(std::string(kNamedPlayer) + R"({"type":25,"playerUnlockData":[true,true,false,false,false]})");
    day = 1;
    launch();
    ASSERT_TRUE(reach("DailyAwardScene"));
    takeAward();
    EXPECT_EQ(HttpUtils::coins(), 2000);
}

TEST_F(Title, ExitPanelClosesOnNoOnceTheKeyIsUpAndQuitsOnYes) {
    store(kNamedPlayer);
    launch();
    awaitHomePage();
    // The second Back must leave the panel open, and Right moves to No.
    tap({Key::Back, Key::Back, Key::Right});
    // The panel has to outlast the held key; if it closed on the press, the same Ok could reach
    // the menu below.
    hold(Key::Ok);
    step(60);
    EXPECT_EQ(topScreenName(), "ExitScene");
    release(Key::Ok);
    step(10);
    EXPECT_EQ(topScreenName(), "MenuScene");

    tap({Key::Back, Key::Left});
    EXPECT_FALSE(Director::get().hasEnded());
    tap({Key::Ok});
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(Title, UnusedPiecesFindTheirPictures) {
    store(kNamedPlayer);
    launch();
    awaitHomePage();
    // The cast to a reference throws if another screen is on top, which fails the test at once.
    auto& title = dynamic_cast<MenuScene&>(*topScreen());
    MenuScene::getAwardDays = 9;
    title.initDailyAwardLayout();
    title.test();
    step(30);
    EXPECT_TRUE(isShown("第16天"));
}
