#include "playtest/Monkey.h"

#include "engine/scene/Director.h"
#include "playtest/Driver.h"
#include "playtest/Observe.h"
#include "playtest/autopilot/Autopilot.h"

using namespace engine;

namespace playtest {
namespace {

/// OK and the directions come up most: they are what gets a player somewhere.
constexpr Key kKeys[] = {Key::Ok,    Key::Ok,    Key::Ok,   Key::Ok,   Key::Up,   Key::Up,   Key::Up,   Key::Right,
                         Key::Right, Key::Right, Key::Left, Key::Left, Key::Down, Key::Back, Key::Menu, Key::Digit0};
constexpr Key kDirections[] = {Key::Right, Key::Right, Key::Right, Key::Left, Key::Left, Key::Down, Key::Up};

/// Time enough for a ring or a list to move on by one.
constexpr int kTurnFrames = 24;
constexpr int kMainMenuEntries = 10;
constexpr int kWholeLevelFrames = 60 * 60 * 3;

bool isOn(std::string_view screen) {
    return topScreenName() == screen;
}

} // namespace

void Monkey::play(int frames, std::function<void()> onFrame) {
    framesLeft = frames;
    afterFrame = std::move(onFrame);
    while (!isDone()) {
        followAWhim();
        Director::get().keyboard().releaseAll();
    }
}

void Monkey::followAWhim() {
    // The story is the main menu's first entry, and would otherwise get nearly every visit.
    if (isOn("MainScene") && !oneIn(8)) return pickAnEntry(Key::Right, below(kMainMenuEntries));

    const int whim = below(10);
    if (isOn("GameScene") && whim < 2) return letTheAutopilotPlay(oneIn(5) ? kWholeLevelFrames : below(600));
    if (whim < 1) return goHome();
    if (whim < 5) return pickAnEntry(kDirections[below(std::size(kDirections))], oneIn(2) ? below(3) : below(12));
    if (whim < 7) return mash(below(240));
    if (whim < 8) return tap(Key::Back, below(120));
    if (whim < 9) return tap(Key::Ok, below(120));
    // Now and then long enough for her to fall, and for the offer of a revive to run out.
    wait(isOn("GameScene") && oneIn(2) ? 900 : below(240));
}

void Monkey::mash(int frames) {
    // A key goes down every sixth frame or so. Most are let go at once; now and then one is held.
    for (int i = 0; i < frames; ++i) {
        if (oneIn(3)) release(kKeys[below(std::size(kKeys))]);
        if (oneIn(12)) Director::get().keyboard().releaseAll();
        if (oneIn(6)) {
            Key key = kKeys[below(std::size(kKeys))];
            if (key == Key::Digit0) key = digitKey(below(10));
            holdUnlessItQuits(key);
            if (!oneIn(4)) release(key);
        }
        wait(1);
    }
}

void Monkey::pickAnEntry(Key direction, int turns) {
    wait(below(90));
    for (; turns > 0; --turns) tap(direction, kTurnFrames);
    tap(oneIn(8) ? Key::Menu : Key::Ok, 60 + below(60));
}

void Monkey::goHome() {
    for (int tries = 0; tries < 12 && !isOn("MainScene"); ++tries) tap(Key::Back, 45);
}

void Monkey::letTheAutopilotPlay(int frames) {
    Autopilot pilot;
    for (int i = 0; i < frames && !isDone() && isOn("GameScene"); ++i) {
        pilot.pressKeys();
        wait(1);
    }
}

void Monkey::tap(Key key, int pause) {
    holdUnlessItQuits(key);
    wait(1);
    release(key);
    wait(1 + pause);
}

void Monkey::holdUnlessItQuits(Key key) {
    const bool leadsToYes = key == Key::Left && isOn("ExitScene");
    if (!leadsToYes && !isDone()) hold(key);
}

void Monkey::wait(int frames) {
    for (int i = 0; i < frames && !isDone(); ++i) {
        step();
        --framesLeft;
        watchdog.check();
        if (afterFrame) afterFrame();
    }
}

bool Monkey::isDone() const {
    return framesLeft == 0 || Director::get().hasEnded();
}

} // namespace playtest
