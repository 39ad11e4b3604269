/*
 * Launches the game for a benchmark on a temporary data folder, with logging silenced and the
 * clock fixed so that runs are comparable. The constructor then steps past the launch and sets the
 * player's state directly.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/foundation/Application.h"
#include "game/home/MainScene.h"
#include "game/home/NameScene.h"
#include "game/world/player/Pet.h"
#include "playtest/Driver.h"
#include "shell/desktop/DesktopGame.h"
#include "support/TempFolder.h"

namespace bench {

/// The launched game, with a named player whose pet rescues her as often as need be.
struct Session {
    Session() {
        using namespace game;
        setLogSink([](std::string_view) {});
        setClock([] { return 1; });
        Application::launch({.edition = 4});
        playtest::step(20);
        NameScene::userName = "bench";
        MainScene::tutorial.fill(false);
        Pet::isHasPet[0] = true;
        Pet::rescuePlayerNum[0][0] = 10000;
    }

    TempFolder folder;
    // Reads `folder`, and `desktop` reads this, so the three must stay declared in this order.
    shell::Options options = [this] {
        shell::Options value;
        value.dataDir = folder.path;
        value.resources = CRYSTAL_RESOURCES;
        return value;
    }();
    shell::DesktopGame desktop{options};
};

} // namespace bench
