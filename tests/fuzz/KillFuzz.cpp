// The three programs killed at random moments, again and again on one data folder.

#include "fuzz/Campaign.h"
#include "fuzz/StoredData.h"

#include "server/ServerFixture.h"
#include "support/ChildProcess.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

namespace fuzz {
namespace {

constexpr int kKillsInACase = 3;

void waitAMoment(Dice& dice, std::size_t mostMicroseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(dice.below(mostMicroseconds)));
}

/// Kills the program after some lines of its log, which unlike a time does not depend on the machine. Returns the log.
std::string killAfter(std::size_t lines, std::vector<std::string> command, Dice& dice) {
    ChildProcess program(std::move(command));
    std::string log;
    for (; lines > 0; --lines) log += program.readLine() + '\n';
    waitAMoment(dice, 3000);
    program.stop(SIGKILL);
    return log + program.readAll();
}

/// How many counted visits the game has seen acknowledged. They are written like any save, and unlike those they can be
/// told from the log, where answers come in the order of their requests.
int acknowledgedVisits(const std::string& log) {
    std::vector<bool> isVisit;
    std::size_t answers = 0;
    int visits = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(":http://") != line.npos && !line.starts_with("url:"))
            isVisit.push_back(line.starts_with("sendDataCount:"));
        if (line.starts_with("response code:")) visits += isVisit.at(answers++);
    }
    return visits;
}

void play(std::vector<std::string> options, const std::string& script) {
    options.insert(options.begin(), {PLAYTEST_PROGRAM, "-q", script});
    ChildProcess program(std::move(options));
    const std::string output = program.readAll();
    EXPECT_EQ(program.wait(), 0) << output;
}

TEST(Fuzz, AKilledServerKeepsEveryAcknowledgedSave) {
    runCases([](Dice& dice, const TempFolder& folder) {
        const std::vector<std::string> command{SERVER_PROGRAM, "--port", "0", "--data-dir", folder.path};
        {
            const ChildProcess stillMakingItsDatabase(command);
            waitAMoment(dice, 50'000);
        }
        std::map<int, int> acknowledged; // by type; each save holds a higher number than the last
        int number = 0;
        for (int round = 0; round <= kKillsInACase; ++round) {
            ChildProcess program(command);
            const std::string greeting = program.readLine();
            const Account player(greeting.substr(greeting.find("http")), "player");
            for (const auto& [type, saved] : acknowledged)
                EXPECT_GE(player.post("User/GetGameData", fmt::format("&type={}", type)).number("/Desc/n"), saved);

            std::jthread saver([&] {
                try {
                    for (;;) {
                        const int type = ++number % 40;
                        const auto fields = fmt::format(R"(&type={}&gameData={{"n":{},"padding":"{:{}}"}})", type,
                                                        number, "", 1 + number * 997 % 7000);
                        if (player.post("User/SaveGameData", fields).result() == 0) acknowledged[type] = number;
                    }
                } catch (const std::runtime_error&) { // the server is gone
                }
            });
            waitAMoment(dice, 200'000);
            program.stop(SIGKILL);
        }
        EXPECT_TRUE(StoredData(folder.path).isSound());
    });
}

TEST(Fuzz, AKilledGameLosesNothingAndItsProfileLoads) {
    runCases([](Dice& dice, const TempFolder& folder) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string data = folder.path / "data";
        const std::string toMenu = "include " JOURNEYS "/steps/to-main-menu.play\n";
        const std::string monkey = folder.write("monkey.play", toMenu + "monkey 20000\n");
        // No keys reach the real game here, so it logs no further than its title.
        constexpr std::size_t kLinesOfTheTitle = 50, kLinesOfPlay = 1200;

        int visits =
            acknowledgedVisits(killAfter(dice.below(kLinesOfTheTitle), {GAME_PROGRAM, "--data-dir", data}, dice));
        play({"--data-dir", data, "--profile", JOURNEYS "/profiles/advanced.profile"}, "/dev/null");
        for (int round = 0; round < kKillsInACase; ++round) {
            const std::string seed = std::to_string(dice.below(1000));
            visits += acknowledgedVisits(
                round == 1 ? killAfter(dice.below(kLinesOfTheTitle), {GAME_PROGRAM, "--data-dir", data}, dice)
                           : killAfter(dice.below(kLinesOfPlay),
                                       {PLAYTEST_PROGRAM, "--data-dir", data, "--seed", seed, monkey}, dice));
            const StoredData stored(data);
            EXPECT_TRUE(stored.isSound());
            EXPECT_GE(std::stoi(stored.query("SELECT total(count) FROM visits")), visits);
        }
        // The monkey may have renamed her, so the name to look for is the one the server keeps.
        std::string name = StoredData(data).query("SELECT json ->> '$.nickName' FROM saved_pieces WHERE type = 31");
        name.pop_back();
        play({"--data-dir", data}, folder.write("check.play", toMenu + "expect " + name + "\n"));
    });
}

} // namespace
} // namespace fuzz
