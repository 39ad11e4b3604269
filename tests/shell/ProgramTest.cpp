/*
 * Tests the desktop game as a player meets it: by its messages and exit status, and by real key
 * presses in a real window. The first test starts the program with settings that keep it from
 * running. The `RealWindow` tests start a private X server, point SDL at it through the
 * environment, and send keys with xdotool. One of them plays the program as a child process, the
 * other runs its loop in this process, where a callback posted to the director watches the run.
 */
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/run/GameScene.h"
#include "game/world/player/Player.h"
#include "shell/desktop/WindowedGame.h"
#include "support/ChildProcess.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using game::GameScene;
using testing::HasSubstr;

namespace {

int run(std::vector<std::string> command) {
    ChildProcess process(std::move(command));
    process.readAll();
    return process.wait();
}

/// A display of the test's own, for the game's real window.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        if (run({"sh", "-c", "command -v Xvfb && command -v xdotool"}) != 0) GTEST_SKIP() << "needs Xvfb and xdotool";
        // `-displayfd 1` makes Xvfb pick a free display and print its number, with its own
        // messages kept out of that pipe. `exec` gives Xvfb the shell's process id, so that the
        // signal in `TearDown` reaches it.
        display.emplace(
            std::vector<std::string>{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 2>/dev/null"});
        // Blocks until the number arrives: a line of "99" gives ":99".
        setenv("DISPLAY", (":" + display->readLine()).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void TearDown() override {
        // A skipped `SetUp` leaves no display, yet `TearDown` still runs.
        if (display) display->stop(SIGTERM);
    }

    // The outcome is ignored, so a key sent before the window is there is lost; callers repeat it.
    static void sendKey(const std::string& key) {
        run({"xdotool", "search", "--onlyvisible", "--name", "Crystal Runner", "windowfocus", "key", "--window", "0",
             key, "sleep", "0.1"});
    }

    std::optional<ChildProcess> display;
    TempFolder data;
};

} // namespace

TEST(GameProgram, WhatStopsTheStartIsToldInASentence) {
    const TempFolder data;
    // Without these the x11 case has no display to open.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    const struct {
        std::string driver, option, told;
    } cases[] = {
        {"offscreen", "--no-such-option", "Usage:"},
        {"offscreen", "--server=nowhere", "http://"},
        {"offscreen", "--resources=" + data.path.string(), "resources are not in"},
        {"offscreen", "--data-dir=/dev/null/data", "/dev/null/data"},
        {"x11", "--fullscreen", "display"},
        {"dummy", "--fullscreen", "OpenGL ES 2"},
    };
    setenv("XDG_DATA_HOME", data.path.c_str(), 1);
    for (const auto& [driver, option, told] : cases) {
        ChildProcess game({"env", "SDL_VIDEODRIVER=" + driver, "timeout", "60", GAME_PROGRAM, option});
        EXPECT_THAT(game.readAll(), HasSubstr(told)) << option;
        // `wait` gives -1 after a death by signal, so a crash fails here just as a success does.
        EXPECT_GT(game.wait(), 0) << option;
    }
}

// With no server to reach, the game goes to its error screen, where OK ends it: an outcome that only a key can cause.
TEST_F(RealWindow, TheProgramOpensItAndTakesKeys) {
    // Should the keys have no effect, `timeout` ends the game after 120 seconds; that also ends
    // the loop, and its status 124 fails the last check.
    ChildProcess game({"timeout", "120", GAME_PROGRAM, "--server", refusingAddress(), "--data-dir", data.path});
    while (!game.hasEnded()) sendKey("Return");

    EXPECT_THAT(game.readAll(), HasSubstr("get message:end"));
    EXPECT_EQ(game.wait(), 0);
}

// The program's loop runs in this process, so that the heroine can be watched; the keys still come from the X server.
TEST_F(RealWindow, ANewcomerIsLedToHerFirstJump) {
    constexpr int kPatience = 60 * engine::kFramesPerSecond;
    constexpr float kClearlyAloft = 60;
    engine::Director& director = engine::Director::get();
    std::optional<float> ground;
    bool hasJumped = false;

    std::function<void()> watch = [&] {
        const bool isAskedToJump = GameScene::stage == game::RunStage::TutorialJump;
        // Her height is noted anew in each watched frame of this stage, so a jump counts only once
        // the stage has moved on. From a ground of 350 she must pass 410. Until `ground` is set,
        // the player is not touched below.
        if (isAskedToJump) ground = GameScene::player->y;
        hasJumped = ground && GameScene::player->y > *ground + kClearlyAloft;
        if (hasJumped || director.getFrameCount() > kPatience) return director.end();

        // `sendKey` waits for xdotool and holds up the game's loop meanwhile, so keys go out only
        // on every thirtieth frame.
        if (director.getFrameCount() % 30 == 0) {
            if (GameScene::stage == game::RunStage::TutorialKeys) sendKey("Return");
            if (isAskedToJump) sendKey("Up");
        }
        director.post(watch);
    };
    director.post(watch);

    const char* arguments[] = {"crystal-runner", "--data-dir", data.path.c_str()};
    EXPECT_EQ(shell::runInWindow(std::size(arguments), arguments), EXIT_SUCCESS);
    EXPECT_TRUE(hasJumped) << "stage " << static_cast<int>(GameScene::stage);
    EXPECT_THAT(engine::takeFaults(), testing::IsEmpty());
}
