// The game's client against the built-in server, over loopback.

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "game/foundation/Application.h"
#include "game/foundation/HttpErrorScene.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/foundation/net/SavedPiece.h"
#include "server/storage/Database.h"
#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/FramePacer.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

using namespace game;

constexpr int kRankedPlayers = 100'000;

/// A game on an empty data folder, logged in, with no screen and no log.
class Session {
public:
    Session() {
        setLogSink([](std::string_view) {});
        shell::Options options;
        options.dataDir = data.path;
        desktop.emplace(options);
        Application::configure();
        HttpUtils::sendNum = 0; // an earlier benchmark's game may have quit without taking its last answers
        logInAs("first");
    }
    ~Session() {
        desktop.reset();
        setLogSink(nullptr);
    }

    void logInAs(std::string user) {
        HttpUtils::userId = std::move(user);
        http.login();
        awaitAnswers();
    }

    static void awaitAnswers() {
        HttpClient::get().waitForTransfers(HttpUtils::kTimeout);
        HttpClient::get().deliverAnswers();
    }

    /// Puts the other players above this one, whose rank is then the dearest to work out.
    void fillRanking() {
        server::Database database(data.path / "server.db");
        database.change("WITH RECURSIVE n(i) AS (VALUES (2) UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                        " INSERT INTO players (id, account, nickname) SELECT i, 'user' || i, 'name' || i FROM n",
                        kRankedPlayers);
        database.change("INSERT INTO scores SELECT 0, id, iif(id = 1, 0, 1 + id * 7919 % 500000) FROM players");
        database.change(R"(INSERT INTO saved_pieces SELECT id, 2, '{"playerLevelData":[9,1,1,1,1]}' FROM players)");
    }

    static void check(benchmark::State& state) {
        if (HttpErrorScene::isError) state.SkipWithError("a request failed");
    }

    HttpUtils& http = HttpUtils::getInstance();

private:
    TempFolder data;
    std::optional<shell::DesktopGame> desktop;
};

/// What the main menu asks for, and a few pieces more. A new profile then uploads every piece. Answers are taken
/// once a frame, in real time, so this is the wait that the player sees. Goal: 250 ms.
void firstSyncOfANewProfile(benchmark::State& state) {
    Session session;
    for (int player = 0; auto _ : state) {
        state.PauseTiming();
        session.logInAs(std::to_string(++player));
        state.ResumeTiming();

        session.http.sendDataCount(102);
        session.http.getScore(1);
        session.http.getTaskGroup();
        session.http.getDailyTask();
        for (const SavedPiece& piece : savedPieces()) session.http.getGameData(piece.type);

        shell::FramePacer pacer(kFramesPerSecond, shell::FramePacer::Clock::now());
        while (HttpUtils::sendNum > 0) {
            std::this_thread::sleep_until(pacer.nextStep());
            if (pacer.takeDueSteps(shell::FramePacer::Clock::now()) > 0) HttpClient::get().deliverAnswers();
        }
    }
    Session::check(state);
}
BENCHMARK(firstSyncOfANewProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Goal: 20 ms.
void rankingOf100000(benchmark::State& state, void (*ask)(HttpUtils&)) {
    Session session;
    session.fillRanking();
    for (auto _ : state) {
        ask(session.http);
        Session::awaitAnswers();
    }
    Session::check(state);
}
BENCHMARK_CAPTURE(rankingOf100000, lastPage, [](HttpUtils& http) { http.getScoreRank(0, 5, kRankedPlayers - 5); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(rankingOf100000, lastRank, [](HttpUtils& http) { http.getScore(0); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
