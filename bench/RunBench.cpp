// What a run costs: a step, a drawn frame, a loading step, and whether an endless run grows dearer as it goes.

#include "Graphics.h"
#include "Session.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Build.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/rules/LevelTable.h"
#include "playtest/Driver.h"
#include "playtest/autopilot/Autopilot.h"
#include "playtest/autopilot/Trial.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <malloc.h>

using namespace game;

namespace {

constexpr int kMinute = 60 * kFramesPerSecond;
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;
constexpr int kEndlessRun = -1;

/// The processor time of one step, so that a worst case is the game's own and not a neighbour's on the machine.
double stepMilliseconds() {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    HttpClient::get().waitForTransfers(HttpUtils::kTimeout);
    const double start = now();
    Director::get().step();
    return now() - start;
}

bool isUnderWay() {
    return GameScene::stage != RunStage::LevelClear && GameScene::stage != RunStage::SceneLeaving;
}

/// The cost of each step of the autopilot's play, its own thinking left out.
std::vector<double> playSteps(playtest::Autopilot& pilot, int frames) {
    std::vector<double> costs;
    while (std::ssize(costs) < frames && isUnderWay()) {
        pilot.pressKeys();
        costs.push_back(stepMilliseconds());
    }
    return costs;
}

void startRunning(int level) {
    level == kEndlessRun ? playtest::startEndless() : playtest::startLevel(level);
    playtest::autoplay(10 * kMinute, [] { return GameScene::stage == RunStage::Running; });
}

/// Plays the same run three times and keeps each step's least cost, which sifts out the machine's own hiccups.
std::vector<double> leastCosts(int level) {
    std::vector<double> least;
    for (int round = 0; round < 3; ++round) {
        SelectMapScene::collectNum = {};
        startRunning(level);
        playtest::Autopilot pilot;
        const std::vector<double> costs = playSteps(pilot, 5 * kMinute);
        least.resize(costs.size(), 1e9);
        std::ranges::transform(least, costs, least.begin(), std::ranges::min);
    }
    return least;
}

/// The median of the dearest five seconds.
double busiestMedian(const std::vector<double>& costs) {
    constexpr int kStretch = 5 * kFramesPerSecond;
    double busiest = 0;
    for (auto from = costs.begin(); costs.end() - from >= kStretch; from += kStretch / 5) {
        busiest = std::max(busiest, bench::median({from, from + kStretch}));
    }
    return busiest;
}

/// Limits: 1 % of a frame at the median of the busiest stretch, 25 % at worst.
void RunStep(benchmark::State& state) {
    const bench::Session session;
    for (auto _ : state) {
        const std::vector<double> costs = leastCosts(static_cast<int>(state.range(0)));
        state.counters["worst_frame"] = static_cast<double>(std::ranges::max_element(costs) - costs.begin());
        state.counters["busiest_%"] = 100 * busiestMedian(costs) / kFrameMs;
        state.counters["worst_%"] = 100 * std::ranges::max(costs) / kFrameMs;
    }
}

/// Limit: 3 times a bare frame of three full-screen layers.
void RunFrameAgainstBare(benchmark::State& state) {
    constexpr int kSampleEvery = 20;
    const bench::Session session;
    const auto bare = make<Layer>();
    for (int i = 0; i < 3; ++i) addSprite(bare, "globe/bg.png", {.at = kScreenCentre});
    const auto drawBare = [&] {
        bench::renderer().beginFrame(kScreenSize);
        bare->visit(bench::renderer(), {});
        bench::renderer().endFrame();
        glFinish();
    };

    for (auto _ : state) {
        startRunning(static_cast<int>(state.range(0)));
        playtest::Autopilot pilot;
        double busiest = 0;
        // Five seconds at a time, and frame by frame in turn, so that both suffer the same noise.
        for (int stretch = 0; stretch < 24 && isUnderWay(); ++stretch) {
            std::vector<double> ratios;
            while (std::ssize(ratios) < 5 * kFramesPerSecond / kSampleEvery) {
                playSteps(pilot, kSampleEvery);
                ratios.push_back(bench::millisecondsOf(bench::drawFrame) / bench::millisecondsOf(drawBare));
            }
            busiest = std::max(busiest, bench::median(ratios));
        }
        state.counters["busiest_ratio"] = busiest;
    }
}

/// Limit: 100 ms.
void RunLoadingStep(benchmark::State& state) {
    const bench::Session session;
    for (auto _ : state) {
        state.range(0) == kEndlessRun ? setUpEndlessRun() : setUpStoryRun(static_cast<int>(state.range(0)));
        MyScene::showScene<GameScene>();
        double longest = 0;
        while (GameScene::stage == RunStage::Loading) longest = std::max(longest, stepMilliseconds());
        state.counters["longest_ms"] = longest;
    }
}

/// A level of each scenery set, a boss, and the ruins.
void everyKindOfRun(benchmark::internal::Benchmark* benchmark) {
    for (const int level : {9, 6, 2, 3, 8, 4, kEndlessRun}) benchmark->Arg(level);
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}
BENCHMARK(RunStep)->Apply(everyKindOfRun);
BENCHMARK(RunFrameAgainstBare)->Apply(everyKindOfRun);
BENCHMARK(RunLoadingStep)->Apply(everyKindOfRun);

/// Limits: the last minutes' memory within 5 % of the fifth minute's, and their step within 20 %.
void EndlessHour(benchmark::State& state) {
    struct Minute {
        double megabytes;
        double stepMs;
    };
    const bench::Session session;
    for (auto _ : state) {
        startRunning(kEndlessRun);
        playtest::Autopilot pilot;
        std::vector<Minute> minutes;
        for (int minute = 0; minute < 60 && isUnderWay(); ++minute) {
            std::vector<double> steps;
            std::vector<double> heap;
            // The heap breathes with each chunk, so it is sampled every second.
            for (int second = 0; second < 60 && isUnderWay(); ++second) {
                steps.push_back(bench::median(playSteps(pilot, kFramesPerSecond)));
                const auto usage = mallinfo2();
                heap.push_back(static_cast<double>(usage.uordblks + usage.hblkhd) / 1e6);
            }
            minutes.push_back({bench::median(heap), bench::median(steps)});
        }
        if (minutes.size() < 60) return state.SkipWithError("the run ended early");

        const auto ofLastFive = [&](double Minute::*figure) {
            std::vector<double> values;
            for (auto minute = minutes.end() - 5; minute != minutes.end(); ++minute)
                values.push_back((*minute).*figure);
            return bench::median(values);
        };
        state.counters["fifth_MB"] = minutes[4].megabytes;
        state.counters["last_MB"] = ofLastFive(&Minute::megabytes);
        state.counters["fifth_us"] = 1000 * minutes[4].stepMs;
        state.counters["last_us"] = 1000 * ofLastFive(&Minute::stepMs);
        state.counters["deaths"] = GameScene::deathCount;
    }
}
BENCHMARK(EndlessHour)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
