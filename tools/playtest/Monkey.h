#pragma once

#include "engine/scene/Key.h"
#include "playtest/Watchdog.h"

#include <functional>
#include <random>

namespace playtest {

/// Plays at random under a `Watchdog`. Mashing alone would get nowhere, so it goes by whims: it mashes, picks an entry
/// of a menu, backs out, looks on, or hands a run to the autopilot for a while. It never quits on purpose.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random(seed) {}

    /// Plays that many frames, or until the game ends, and calls `afterFrame` after each.
    void play(int frames, std::function<void()> afterFrame = {});

    const Watchdog& getWatchdog() const { return watchdog; }

private:
    void followAWhim();
    void mash(int frames);
    void pickAnEntry(engine::Key direction, int turns);
    void goHome();
    void letTheAutopilotPlay(int frames);

    void tap(engine::Key key, int pause);
    void holdUnlessItQuits(engine::Key key);
    void wait(int frames);
    bool isDone() const;

    int below(std::size_t count) { return static_cast<int>(random() % count); }
    bool oneIn(int count) { return below(count) == 0; }

    std::mt19937 random;
    Watchdog watchdog;
    int framesLeft = 0;
    std::function<void()> afterFrame;
};

} // namespace playtest
