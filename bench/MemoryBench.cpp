// What the game holds in memory beyond the GL driver's own needs.

#include "Graphics.h"
#include "Session.h"
#include "engine/audio/Audio.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MenuScene.h"
#include "game/home/rankings/RankScene.h"
#include "game/home/tasks/TaskScene.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/progression/DressScene.h"
#include "game/progression/TalentScene.h"
#include "game/setup/EndlessScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/SelectRoleScene.h"
#include "playtest/Observe.h"
#include "playtest/autopilot/Autopilot.h"
#include "playtest/autopilot/Trial.h"

#include <benchmark/benchmark.h>

#include <fstream>

using namespace game;

namespace {

/// The most that this process has had resident so far.
double peakMegabytes() {
    // VmHWM is the highest resident size so far, given in units of 1024 bytes. The loop stops at
    // that label and the next number is read: 146484 becomes 150.0 decimal megabytes. If the label
    // is absent, the stream has failed and the result stays 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {}
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / 1e6;
}

template <class... Screens>
void visitMenus() {
    ((MyScene::showScene<Screens>(), playtest::step(240)), ...);
}

/// Every large menu and all twenty levels with their results, drawn and with sound. Limit: 150 MB over the bare window.
void ResidentMemory(benchmark::State& state) {
    if (Window::isOpen()) return state.SkipWithError("must run first in its process");
    // Drawing one plain white frame opens the window and the renderer, so their memory belongs to
    // the bare figure. The sound device and the session come after that reading and count as the
    // game's.
    Director::get().replaceScene(make<ColorLayer>(kWhite));
    Director::get().step();
    bench::drawFrame();
    const double bare = peakMegabytes();

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::openDevice();
    const bench::Session session;
    playtest::setWaitForServer([] {
        HttpClient::get().waitForTransfers(HttpUtils::kTimeout);
        if (Director::get().getFrameCount() % kFramesPerSecond == 0) bench::drawFrame();
    });
    for (auto _ : state) {
        for (int level = 0; level < kLevelCount; ++level) {
            // The large menus come round before levels 0, 5, 10 and 15, the two selection screens
            // before each level.
            if (level % 5 == 0)
                visitMenus<MenuScene, MainScene, TalentScene, DressScene, TaskScene, RankScene, TreasureScene,
                           EndlessScene>();
            visitMenus<SelectMapScene, SelectRoleScene>();
            playtest::startLevel(level);
            playtest::autoplay(5 * 60 * kFramesPerSecond, [] { return playtest::hasArrived("ResultScene"); });
            playtest::step(600);
        }
    }
    playtest::setWaitForServer({});
    state.counters["bare_MB"] = bare;
    state.counters["game_over_bare_MB"] = peakMegabytes() - bare;
}
// One iteration only: the peak cannot fall, so a second pass would still carry the first one's
// memory.
BENCHMARK(ResidentMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
