/*
 * Checks the desktop shell: how steps are paced, how window events become game input, and how
 * commands sent over the bridge are answered. Events are built by hand and passed to handleEvent,
 * and their effect is read from the Director. As the Director is shared by the whole process, keys
 * held down or a suspension would carry over into later tests, so the tests here undo them.
 */
#include "engine/scene/Director.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/LoginScene.h"
#include "game/home/MenuScene.h"
#include "game/home/NameScene.h"
#include "game/setup/SelectRoleScene.h"
#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/FramePacer.h"
#include "shell/desktop/WindowEvents.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

using namespace game;
using namespace shell;
using namespace std::chrono_literals;

namespace {

void sendKey(SDL_EventType type, SDL_Keycode code, bool isRepeat = false) {
    handleEvent({.key = {.type = type, .repeat = isRepeat, .keysym = {.sym = code}}});
}

void sendWindowChange(SDL_WindowEventID change) {
    handleEvent({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
}

// Takes the waiting events out of the keyboard, so each call shows only what has happened since
// the one before.
std::vector<std::pair<Key, bool>> keyEvents() {
    std::vector<std::pair<Key, bool>> events;
    for (const auto& event : Director::get().keyboard().takeEvents()) events.emplace_back(event.key, event.isDown);
    return events;
}

} // namespace

TEST(FramePacer, GivesSixtyStepsASecondHoweverOftenItIsAsked) {
    for (const int refreshRate : {30, 50, 60, 75, 144}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(60, start);
        int steps = 0;
        // Asks for ten seconds at the given rate, which should yield 600 steps: about two per call
        // at 30 Hz, and often none at 144 Hz. Multiplying before dividing keeps rounding errors
        // from adding up.
        for (int i = 0; i <= 10 * refreshRate; ++i) steps += pacer.takeDueSteps(start + i * 1'000'000us / refreshRate);
        EXPECT_NEAR(steps, 600, 1) << refreshRate;
    }
}

TEST(FramePacer, DoesNotRaceToMakeUpForAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(60, start);
    // Five seconds would owe 300 steps. Only the maximum is given out, and asking again at the
    // same moment yields 0, so the rest is dropped rather than postponed.
    EXPECT_EQ(pacer.takeDueSteps(start + 5s), FramePacer::kMaxStepsAtOnce);
    EXPECT_EQ(pacer.takeDueSteps(start + 5s), 0);
}

TEST(WindowEvents, TheKeyboardStandsForTheRemote) {
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_UP, Key::Up},    {SDLK_RETURN, Key::Ok}, {SDLK_ESCAPE, Key::Back}, {SDLK_m, Key::Menu},
        {SDLK_0, Key::Digit0}, {SDLK_7, Key::Digit7},  {SDLK_KP_9, Key::Digit9},
    };
    for (const auto& [code, key] : keys) {
        // The key is not released here, so by the end of the loop all seven are down.
        sendKey(SDL_KEYDOWN, code);
        EXPECT_THAT(keyEvents(), testing::ElementsAre(std::pair(key, true))) << code;
    }
    // A key without a meaning in the game and an automatic repeat both produce no event.
    sendKey(SDL_KEYDOWN, SDLK_x);
    sendKey(SDL_KEYDOWN, SDLK_LEFT, true);
    EXPECT_THAT(keyEvents(), testing::IsEmpty());

    // A window without focus would miss the releases, so losing it has to release each key still
    // held: one event for each of the seven.
    sendWindowChange(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_THAT(keyEvents(),
                testing::AllOf(testing::SizeIs(std::size(keys)), testing::Each(testing::Pair(testing::_, false))));
}

TEST(WindowEvents, AMinimisedGameWaits) {
    sendWindowChange(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Director::get().isSuspended());
    // Also puts the shared Director back into motion for the tests that follow.
    sendWindowChange(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Director::get().isSuspended());
}

TEST(DesktopGame, AnswersTheGamesCommandsAsASetTopBoxWould) {
    const TempFolder data;
    Options options;
    options.dataDir = data.path;
    options.server = "http://host/with,comma";
    options.user = "alice";
    // Has to exist before the bridge is called, since it is what answers the commands.
    const DesktopGame desktop(options);

    Bridge::call(JavaCommand::kLogIn);
    Bridge::call(JavaCommand::playVideo("character_2.mp4", JavaCommand::Video::Character));
    // The results are looked at only after a step of the Director.
    Director::get().step();
    EXPECT_TRUE(LoginScene::isLogin);
    EXPECT_EQ(HttpUtils::userId, "alice");
    EXPECT_TRUE(NameScene::canCallKeyBoard);
    EXPECT_TRUE(SelectRoleScene::isEndVideo);
    // The video was a character's, so only the role selection's flag is set and the opening's
    // stays false.
    EXPECT_FALSE(MenuScene::isEndOpenningVideo);

    Bridge::call(JavaCommand::kQuit);
    Director::get().step();
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST(DesktopGame, QuittingLetsQueuedUploadsFinish) {
    // The delay keeps uploads pending when the game is destroyed; with instant answers the test
    // could pass without any waiting.
    ScriptedServer server([](const auto&, auto&) { std::this_thread::sleep_for(20ms); });
    const TempFolder data;
    Options options;
    options.dataDir = data.path;
    options.server = server.url;
    {
        // The inner scope destroys the game before the count below, so its destructor has to wait
        // for the three uploads, one for each kind of data.
        const DesktopGame desktop(options);
        HttpUtils::getInstance().saveGameData({GameData::Items, GameData::MagicBooks, GameData::PetsOwned});
    }
    EXPECT_EQ(server.received().size(), 3u);
}
