/*
 * Plays the settings screen and what it starts: the replayed first run, the sound switch, the
 * credits and award codes. It also checks the screen that logs in and fetches the profile. The
 * fixture stores a profile, launches the game and opens the settings over the main menu, where the
 * tests move along a row of buttons. Some tests then set statics or change the server to create
 * the situation they need, which has to happen after the launch so that it is not overwritten.
 */
#include "engine/audio/Audio.h"
#include "game/foundation/Globe.h"
#include "game/home/LoginScene.h"
#include "game/home/NameScene.h"
#include "game/home/SkipScene.h"
#include "game/home/rules/AwardCodes.h"
#include "game/home/settings/SetScene.h"
#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"
#include "playtest/autopilot/Autopilot.h"
#include "playtest/autopilot/Trial.h"
#include "support/PlayedGame.h"
#include "support/ScriptedServer.h"

using namespace game;
using namespace playtest;

namespace {

class Settings : public PlayedGame {
protected:
    void open(std::string_view profile = "") {
        store(std::string(kNamedPlayer).append(profile));
        launch();
        enterMainMenu();
        topScreen()->openOverlay(SetScene::create());
        step(60);
    }
};

using DataSync = PlayedGame;

// Searches the node and its descendants depth first. The node must not be null, since its children
// are read when it is not a pet.
bool holdsAPet(const Node* node) {
    return dynamic_cast<const Pet*>(node) ||
           std::ranges::any_of(node->getChildren(), [](const auto& child) { return holdsAPet(child.get()); });
}

} // namespace

TEST_F(Settings, TheReplayedNewcomerRunIsPlainAndLeavesHerPetAndName) {
    open(R"({"type":17,"petData":[true,false,false,false,false]})");
    // As an endless run leaves them.
    GameScene::gameMode = GameMode::Endless;
    SelectMapScene::mapIndex = 5;

    // Left leads to the replay, which has to ignore the endless mode and map set above.
    tap({Key::Left, Key::Ok});
    ASSERT_TRUE(reach("GameScene"));
    step(200);
    EXPECT_TRUE(GameScene::isNewcomerRun());
    // The pet is only kept out of the scene; she still owns it, as the check after the run shows.
    EXPECT_FALSE(holdsAPet(topScreen()));
    const RunOutcome outcome = playOut();
    EXPECT_TRUE(outcome.cleared) << outcome;
    EXPECT_TRUE(Pet::isHasPet[0]);

    // The autopilot plays on through what follows the run until the naming screen appears.
    autoplay(600);
    ASSERT_TRUE(reach("NameScene"));
    EXPECT_EQ(NameScene::userName, "星月 小露") << "she may keep her name";
}

TEST_F(Settings, TheSoundSwitchPausesAndResumesTheMusic) {
    open();
    tap({Key::Right, Key::Ok});
    EXPECT_FALSE(Globe::isPlaySound);
    EXPECT_FALSE(audio::isMusicPlaying());
    tap({Key::Ok});
    EXPECT_TRUE(audio::isMusicPlaying());
}

TEST_F(Settings, TheRowStopsAtTheCreditsAndBackOnlyEndsThem) {
    open();
    // The third Right has nowhere to go if the credits are reached earlier, so Ok opens them in
    // either case.
    tap({Key::Right, Key::Right, Key::Right, Key::Ok});
    EXPECT_TRUE(isShown("Crystal Runner"));
    tap({Key::Back});
    step(30);
    EXPECT_FALSE(isShown("Crystal Runner"));
    EXPECT_EQ(topScreenName(), "SetScene");
}

TEST_F(Settings, AnAwardCodePaysTheSumOfEachKindAndSkipsUnknownOnes) {
    open();
    // Kind 0 comes twice and is added up to 120. Kind 100 is unknown and neither paid nor listed.
    const ScriptedServer generous(200, R"({"Result":0,"ModelObject":{"award":[{"AwardID":0,"AwardCount":100},
        {"AwardID":2,"AwardCount":3},{"AwardID":100,"AwardCount":1},{"AwardID":0,"AwardCount":20}]}})");
    // This server gives the same answer to any request, so it takes over only when the screen is
    // already open.
    HttpUtils::setServer(generous.url);
    tap({Key::Ok, Key::Down, Key::Ok});
    step(60);
    EXPECT_THAT(visibleTexts(), testing::Contains("恭喜,获得了 [金币]x120 [魔法书]x3"));
    // She starts with 1000 coins and gains 120.
    EXPECT_EQ(HttpUtils::coins(), 1120);
    EXPECT_EQ(Player::allMagicNum[0], 3);
}

TEST(AwardCodes, TheKeypadTakesSixDigitsAndStillDeletes) {
    // "<" deletes the last digit and "C" clears them all. In "1234567<9" the 7 is ignored, "<"
    // leaves 12345, and the 9 makes 123459.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<", ""}, {"1234567", "123456"}, {"1234567<9", "123459"}, {"123456C7", "7"}};
    for (const auto& [keys, expected] : cases) {
        std::string code;
        for (const char key : keys) code = awardCodes::typed(code, key);
        EXPECT_EQ(code, expected) << keys;
    }
}

TEST_F(DataSync, LogsInAndFetchesTheFieldStonesWithoutWipingThem) {
    std::string stones = R"({"type":33,"levelCollectData":[true)";
    // The piece needs two values for each level. The first is already written, so the loop starts
    // at 1.
    for (int i = 1; i < 2 * kLevelCount; ++i) stones += ",false";
    store(std::string(kNamedPlayer) + stones + "]}");
    launch();
    // The main menu's own first sync would hide what this screen fetched.
    LoginScene::isInitNet = true;
    // Marking her as logged out makes the screen log in by itself before it fetches.
    HttpUtils::isLogin = -1;
    MyScene::showScene<SkipScene>();

    ASSERT_TRUE(reach("MainScene"));
    EXPECT_EQ(NameScene::userName, "星月 小露");
    // The single true must still be there once the main menu is reached.
    EXPECT_TRUE(SelectMapScene::collectNum[0][0]);
}
