#pragma once

#include <chrono>

namespace shell {

/// Keeps the game at its frame rate by the clock alone, so that the display's refresh rate does not change its speed.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// A machine that falls further behind than this slows the game down, since a leap could not be played.
    static constexpr int kMaxStepsAtOnce = 4;

    FramePacer(int framesPerSecond, Clock::time_point start);

    /// When the next step is due.
    Clock::time_point nextStep() const { return due; }
    /// How many steps have fallen due by `now`; they then count as done.
    int takeDueSteps(Clock::time_point now);

private:
    Clock::duration interval;
    Clock::time_point due;
};

} // namespace shell
