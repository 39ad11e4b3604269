#include "support/ChildProcess.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

int run(std::vector<std::string> command) {
    ChildProcess process(std::move(command));
    process.readAll();
    return process.wait();
}

} // namespace

TEST(GameProgram, WhatStopsTheStartIsToldInASentence) {
    const TempFolder data;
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
        EXPECT_GT(game.wait(), 0) << option;
    }
}

// With no server to reach, the game goes to its error screen, where OK ends it: an outcome that only a key can cause.
TEST(GameProgram, TheWindowOpensAndTakesKeys) {
    if (run({"sh", "-c", "command -v Xvfb && command -v xdotool"}) != 0) GTEST_SKIP() << "needs Xvfb and xdotool";
    ChildProcess display({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 2>/dev/null"});
    setenv("DISPLAY", (":" + display.readLine()).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const TempFolder data;
    ChildProcess game({"timeout", "120", GAME_PROGRAM, "--server", refusingAddress(), "--data-dir", data.path});
    while (!game.hasEnded())
        run({"xdotool", "search", "--onlyvisible", "--class", "crystal-runner", "windowfocus", "key", "--window", "0",
             "Return", "sleep", "0.1"});

    EXPECT_THAT(game.readAll(), HasSubstr("get message:end"));
    EXPECT_EQ(game.wait(), 0);
    display.stop(SIGTERM);
}
