/*
 * Runs a playtest script line by line against the live game. Script::runLines splits a line into a
 * command and its argument, and execute handles it itself or looks it up in the command table.
 * Commands that wait do so by stepping the game until a condition holds, and throw with the game's
 * state in the message when it does not in time. A failed command ends its script and the scripts
 * that included it, whereas a fault collected from the driver only marks the whole result as
 * failed.
 */
#include "playtest/Script.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/foundation/Globe.h"
#include "game/run/GameScene.h"
#include "playtest/Driver.h"
#include "playtest/Observe.h"
#include "playtest/UnreachedScreens.h"
#include "playtest/Words.h"
#include "playtest/autopilot/Autopilot.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <map>

using namespace engine;

namespace playtest {
namespace {

constexpr int kUntilFrames = 3600;
constexpr int kRunFrames = 60 * 60 * 20;
constexpr int kExpectFrames = 600;
constexpr int kFramesBetweenPresses = 30;
constexpr int kFramesBetweenPictures = 1000;
constexpr int kMaxIncludeDepth = 16;

int parseFrames(std::string_view text) {
    // The start value of -1 is what rejects empty text, text that is no number and a number too
    // big for an int, since from_chars leaves it untouched in those cases. Text such as "12x"
    // gives 12 but fails because its end was not reached.
    int frames = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (frames < 0 || end != text.data() + text.size())
        throw Failure(fmt::format("\"{}\" is no number of frames", text));
    return frames;
}

Key parseKey(std::string_view name) {
    static const std::map<std::string_view, Key> kNames{{"up", Key::Up},       {"down", Key::Down}, {"left", Key::Left},
                                                        {"right", Key::Right}, {"ok", Key::Ok},     {"back", Key::Back},
                                                        {"menu", Key::Menu}};
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return digitKey(name[0] - '0');
    if (const auto found = kNames.find(name); found != kNames.end()) return found->second;
    throw Failure(fmt::format("there is no key \"{}\"", name));
}

void await(const std::function<bool()>& isDone, int frames, std::string_view complaint) {
    if (stepUntil(isDone, frames)) return;
    throw Failure(fmt::format(
        "{} {}: {}", complaint,
        Director::get().hasEnded() ? "when the game ended" : fmt::format("after {} frames", frames), stateAsJson()));
}

void until(std::string_view argument) {
    const auto [screen, limit] = splitWord(argument);
    await([&, screen = screen] { return hasArrived(screen); }, limit.empty() ? kUntilFrames : parseFrames(limit),
          fmt::format("not on {}", screen));
}

/// As a player waits for a menu that is still moving: by pressing again.
void pressUntil(std::string_view argument) {
    const auto [keyName, screen] = splitWord(argument);
    const Key key = parseKey(keyName);
    const auto isOnTop = [screen = screen] { return topScreenName() == screen; };
    // This gives 3600 / 30 = 120 presses at most, each with up to 30 frames to take effect.
    // Pressing stops as soon as the screen is on top, even if it is still fading in, so that no
    // extra press lands on it; the wait below covers the rest.
    for (int presses = 0; presses < kUntilFrames / kFramesBetweenPresses && !isOnTop(); ++presses) {
        press(key);
        stepUntil(isOnTop, kFramesBetweenPresses);
    }
    await([screen = screen] { return hasArrived(screen); }, kExpectFrames, fmt::format("not on {}", screen));
}

void expect(std::string_view text) {
    await([&] { return isShown(text); }, kExpectFrames, fmt::format("\"{}\" is not shown", text));
}

void expectNo(std::string_view text) {
    await([&] { return !isShown(text); }, kExpectFrames, fmt::format("\"{}\" is still shown", text));
}

void autoplayFrames(std::string_view limit) {
    // With a limit, running out of frames is a normal end; without one the run has to be left
    // within kRunFrames.
    const bool hasLeft = autoplay(limit.empty() ? kRunFrames : parseFrames(limit));
    if (!hasLeft && limit.empty()) throw Failure("the run does not end: " + stateAsJson());
}

/// The test for the run stage whose number starts the text.
std::function<bool()> isStage(std::string_view number) {
    const int stage = game::Globe::stringToInt(number);
    return [stage] { return static_cast<int>(game::GameScene::stage) == stage; };
}

void autoplayTo(std::string_view stage) {
    const auto isThere = isStage(stage);
    autoplay(kRunFrames, isThere);
    if (!isThere()) throw Failure("the run never came to that stage: " + stateAsJson());
}

void letLoose(Monkey& monkey, int frames) {
    monkey.play(frames, [] {
        if (Director::get().getFrameCount() % kFramesBetweenPictures == 0) drawFrame();
    });
    if (Director::get().hasEnded()) throw Failure("the game ended: " + stateAsJson());
}

void printVisits(const Monkey& monkey) {
    for (const auto& [place, count] : monkey.getWatchdog().getVisits()) std::cout << place << ' ' << count << '\n';
}

// An entry gets the whole rest of the line, so a text to expect may contain blanks. Commands that
// need the Script object's own state are in execute instead.
const std::map<std::string_view, void (*)(std::string_view)> kCommands{
    {"press", [](std::string_view key) { press(parseKey(key)); }},
    {"press-until", pressUntil},
    {"hold", [](std::string_view key) { hold(parseKey(key)); }},
    {"release", [](std::string_view key) { release(parseKey(key)); }},
    {"type", [](std::string_view text) { Director::get().keyboard().type(text); }},
    {"wait", [](std::string_view frames) { step(parseFrames(frames)); }},
    {"until", until},
    {"until-stage", [](std::string_view stage) { await(isStage(stage), kRunFrames, "not at that stage"); }},
    {"autoplay", autoplayFrames},
    {"autoplay-to", autoplayTo},
    {"expect", expect},
    {"expect-no", expectNo},
    {"open", openScreen},
    {"shot", [](std::string_view path) { saveScreenshot(std::string(path)); }},
    {"state", [](std::string_view) { std::cout << stateAsJson() << std::endl; }},
};

} // namespace

bool Script::run(std::istream& lines, const std::filesystem::path& file) {
    // hasFaults is never cleared, so a fault in an included file or an earlier run counts too.
    return runLines(lines, file) && !hasFaults;
}

bool Script::runLines(std::istream& lines, const std::filesystem::path& file) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const auto [command, argument] = splitWord(trim(line));
        if (command.empty() || command.starts_with('#')) continue;

        std::string failure;
        try {
            execute(command, argument, file);
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
        // Faults are taken after a failed command as well, so that they are reported with the line
        // during which they arose.
        for (const std::string& fault : takeFaults()) {
            hasFaults = true;
            std::cerr << fmt::format("{}:{}: error: {}\n", file.string(), number, fault);
        }
        if (!failure.empty()) {
            std::cerr << fmt::format("{}:{}: error: {}: {}\n", file.string(), number, trim(line), failure);
            return false;
        }
    }
    return true;
}

void Script::execute(std::string_view command, std::string_view argument, const std::filesystem::path& file) {
    if (command == "include") return include(file.parent_path() / argument);
    if (command == "monkey") return letLoose(monkey, parseFrames(argument));
    if (command == "visits") return printVisits(monkey);
    const auto found = kCommands.find(command);
    if (found == kCommands.end()) throw Failure("there is no such command");
    found->second(argument);
}

void Script::include(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) throw Failure("cannot read " + file.string());
    // The depth is what stops a script that includes itself: 16 levels may be open at once, and
    // the seventeenth throws.
    if (++includeDepth > kMaxIncludeDepth) throw Failure("includes itself");
    // The inner script has already printed its own error; throwing here makes the including line
    // report one too, up to the outermost script.
    if (!runLines(lines, file)) throw Failure("failed");
    --includeDepth;
}

} // namespace playtest
