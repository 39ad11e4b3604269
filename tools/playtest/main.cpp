/*
 * Turns the command line into a game without a window, runs a script of commands on it, and
 * reports success through the exit status. Both clocks given to the game are worked out from the
 * frame count, so time passes only as frames are stepped and a run can be repeated exactly.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/foundation/Application.h"
#include "playtest/Profile.h"
#include "playtest/Script.h"
#include "shell/desktop/DesktopGame.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

struct Arguments {
    shell::Options game;
    game::LaunchOptions launch;
    unsigned seed = 1;
    int day = 0;
    std::string profile;
    std::string script;
    bool isQuiet = false;
};

/// A data folder for a script that names none, so that it never plays on somebody's real saved game.
struct ScratchFolder {
    // mkdtemp overwrites the six X's in place, so after the constructor this holds the real
    // folder's name.
    std::string path = std::filesystem::temp_directory_path() / "playtest-XXXXXX";

    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~ScratchFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::int64_t secondsPlayed() {
    return static_cast<std::int64_t>(engine::Director::get().getFrameCount() / engine::kFramesPerSecond);
}

bool play(Arguments arguments) {
    constexpr std::int64_t kFirstDay = 1'767'268'800; // noon of 1 January 2026, UTC
    constexpr std::int64_t kSecondsPerDay = 86'400;
    // More than eleven days, so runs with neighbouring seeds do not share clock readings unless
    // they play longer than that. Seed 2 starts at 2,000,006.
    constexpr std::int64_t kSecondsBetweenSeeds = 1'000'003;

    // Declared before the game so that it is destroyed after it, when the folder is no longer in
    // use.
    const ScratchFolder scratch;
    if (arguments.game.dataDir.empty()) arguments.game.dataDir = scratch.path;
    if (arguments.isQuiet) engine::setLogSink([](std::string_view) {});

    // The server's threads read the frame count only while the game waits for their answer.
    engine::setClock([seed = arguments.seed] { return seed * kSecondsBetweenSeeds + secondsPlayed(); });
    // The calendar ignores the seed: day 1 starts at 1,767,355,200, noon of 2 January, whatever
    // the seed.
    const shell::DesktopGame desktop(
        arguments.game, [day = arguments.day] { return kFirstDay + day * kSecondsPerDay + secondsPlayed(); });
    // Uploaded for the same user the game is set up with, and before the launch.
    if (!arguments.profile.empty()) playtest::uploadProfile(arguments.profile, arguments.game.user);
    arguments.launch.edition = arguments.game.edition;
    game::Application::launch(arguments.launch);

    playtest::Script script(arguments.seed);
    if (arguments.script == "-") return script.run(std::cin, "stdin");
    std::ifstream lines(arguments.script);
    if (!lines) throw std::runtime_error("cannot read " + arguments.script);
    return script.run(lines, arguments.script);
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    // Emptied before the options are added, so that play() can take an empty folder to mean that
    // none was named.
    arguments.game.dataDir.clear();

    CLI::App app("Plays Crystal Runner by script, with no window, on simulated time. See docs/playtest.md.");
    app.failure_message(CLI::FailureMessage::help);
    arguments.game.addTo(app);
    app.add_option("--seed", arguments.seed, "Equal seeds and keys give equal games");
    app.add_option("--day", arguments.day, "Moves the built-in server's calendar on by this many days");
    app.add_option("--profile", arguments.profile, "A saved game to upload before the launch")
        ->check(CLI::ExistingFile);
    app.add_flag("--low-end", arguments.launch.isLowEnd, "Plays as on a low-end device");
    app.add_flag("--skip-frame", arguments.launch.isSkipFrame, "Plays with frame skipping on");
    app.add_flag("-q,--quiet", arguments.isQuiet, "Leaves out the game's log");
    app.add_option("SCRIPT", arguments.script, "The commands, one a line; - reads standard input")->required();
    // Returns from main by itself on a bad command line or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Catching here also makes sure that the stack unwinds, so the scratch folder is removed after
    // a failure too.
    try {
        return play(std::move(arguments)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
