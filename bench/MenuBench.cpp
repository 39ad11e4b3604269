// How long the player waits: for the first picture, and for each menu.

#include "Graphics.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/Application.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/ChooseScene.h"
#include "game/home/DailyAwardScene.h"
#include "game/home/ExitScene.h"
#include "game/home/MainScene.h"
#include "game/home/MenuScene.h"
#include "game/home/NameScene.h"
#include "game/home/rankings/RankScene.h"
#include "game/home/settings/ExchangeScene.h"
#include "game/home/settings/SetScene.h"
#include "game/home/tasks/TaskScene.h"
#include "game/home/treasure/RecordScene.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/progression/DressScene.h"
#include "game/progression/PetScene.h"
#include "game/progression/StudyMagicScene.h"
#include "game/progression/TalentActiveScene.h"
#include "game/progression/TalentScene.h"
#include "game/setup/EndlessResultScene.h"
#include "game/setup/EndlessScene.h"
#include "game/setup/EnterEndlessScene.h"
#include "game/setup/PauseScene.h"
#include "game/setup/RebornScene.h"
#include "game/setup/ResultScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/SelectRoleScene.h"
#include "playtest/Driver.h"
#include "shell/desktop/DesktopGame.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

using namespace game;

namespace {

/// A whole process: it starts its server on an empty data folder, logs in, opens a GL context and draws the title.
/// Saving the picture and shutting down are counted too, so the player waits a little less.
void StartToFirstPicture(benchmark::State& state) {
    const TempFolder folder;
    const auto picture = folder.path / "title.png";
    const auto script = folder.write("start.play", "until MenuScene\nwait 10\nshot " + picture.string());
    for (auto _ : state) {
        ChildProcess game({PLAYTEST_PROGRAM, "--quiet", "--edition", "4", script});
        const std::string errors = game.readAll();
        if (game.wait() != 0) state.SetLabel("FAILED: " + errors);
    }
}
BENCHMARK(StartToFirstPicture)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The longest frame from the screen's creation, with empty caches, until it stands. Most menus build in two goes:
/// at once, and when the server has answered.
template <class Screen>
double longestFrameOfEntering() {
    constexpr int kEntryFrames = 40;

    Director::get().replaceScene(make<Layer>());
    playtest::step(2);
    double longest = 0;
    for (int frame = 0; frame < kEntryFrames; ++frame) {
        HttpClient::get().waitForTransfers(HttpUtils::kTimeout);
        longest = std::max(longest, bench::millisecondsOf([frame] {
                               if (frame == 0) MyScene::showScene<Screen>();
                               Director::get().step();
                               bench::drawFrame();
                           }));
    }
    return longest;
}

template <class Screen>
void BuildMenu(benchmark::State& state) {
    const TempFolder folder;
    shell::Options options;
    options.dataDir = folder.path;
    options.resources = CRYSTAL_RESOURCES;
    setLogSink([](std::string_view) {});
    const shell::DesktopGame desktop(options);
    Application::launch({.edition = 4});
    playtest::step(20);
    bench::drawFrame();

    for (auto _ : state) state.SetIterationTime(longestFrameOfEntering<Screen>() / 1000);
}

#define BENCHMARK_MENU(Screen)                                                                                         \
    BENCHMARK(BuildMenu<Screen>)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime()

BENCHMARK_MENU(MenuScene);
BENCHMARK_MENU(MainScene);
BENCHMARK_MENU(NameScene);
BENCHMARK_MENU(DailyAwardScene);
BENCHMARK_MENU(ExitScene);
BENCHMARK_MENU(ChooseScene);
BENCHMARK_MENU(TreasureScene);
BENCHMARK_MENU(RecordScene);
BENCHMARK_MENU(SetScene);
BENCHMARK_MENU(ExchangeScene);
BENCHMARK_MENU(TaskScene);
BENCHMARK_MENU(RankScene);
BENCHMARK_MENU(SelectMapScene);
BENCHMARK_MENU(SelectRoleScene);
BENCHMARK_MENU(TalentScene);
BENCHMARK_MENU(StudyMagicScene);
BENCHMARK_MENU(TalentActiveScene);
BENCHMARK_MENU(DressScene);
BENCHMARK_MENU(PetScene);
BENCHMARK_MENU(PauseScene);
BENCHMARK_MENU(RebornScene);
BENCHMARK_MENU(ResultScene);
BENCHMARK_MENU(EndlessScene);
BENCHMARK_MENU(EnterEndlessScene);
BENCHMARK_MENU(EndlessResultScene);

} // namespace
