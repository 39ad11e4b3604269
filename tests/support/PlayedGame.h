#pragma once

#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "game/foundation/Application.h"
#include "game/foundation/net/HttpUtils.h"
#include "playtest/Driver.h"
#include "playtest/Observe.h"
#include "playtest/Profile.h"
#include "shell/desktop/DesktopGame.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// The whole game on its built-in server, played by remote keys, for tests that also look at its state.
class PlayedGame : public testing::Test {
protected:
    static constexpr std::string_view kNamedPlayer = R"({"type":31,"nickName":"星月 小露"}
{"type":29,"tutorialData":[false,false,false,false,false,false,false,false,false]}
)";

    /// Stores the lines of a profile on the server. That logs in, so no daily award is due afterwards.
    void store(std::string_view profile) {
        playtest::uploadProfile(folder.write("stored.profile", std::string(profile)), options.user);
    }

    static void launch(int edition = 0) { game::Application::launch({.edition = edition}); }

    static testing::AssertionResult reach(std::string_view screen) {
        if (playtest::stepUntil([&] { return playtest::hasArrived(screen); }, 1200)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "not on " << screen << ": " << playtest::stateAsJson();
    }

    /// Presses each key and lets whatever it set moving come to rest.
    static void tap(std::initializer_list<engine::Key> keys) {
        for (const engine::Key key : keys) {
            playtest::press(key);
            playtest::step(30);
        }
    }

    static void awaitHomePage() {
        ASSERT_TRUE(reach("MenuScene"));
        playtest::step(120);
    }

    /// From the launch, or the way back to the title, to the main menu at rest.
    static void enterMainMenu() {
        awaitHomePage();
        playtest::press(engine::Key::Ok);
        playtest::step(180);
    }

    /// Replaces these pieces of the profile by what the server holds.
    static void reload(std::initializer_list<game::GameData> pieces) {
        game::HttpUtils::getInstance().getGameData(pieces);
        playtest::step(2);
    }

    TempFolder folder;
    shell::Options options = [this] {
        shell::Options value;
        value.dataDir = folder.path;
        value.resources = CRYSTAL_RESOURCES;
        return value;
    }();
    /// The server's calendar, in days from the first.
    std::atomic<int> day = 0;
    shell::DesktopGame desktop{options, [this] { return std::time_t{1'767'268'800} + day * 86'400; }};
};
