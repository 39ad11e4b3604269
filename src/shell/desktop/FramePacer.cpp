/*
 * Counts the steps due on an even grid of times.
 */
#include "shell/desktop/FramePacer.h"

namespace shell {

FramePacer::FramePacer(int framesPerSecond, Clock::time_point start)
    : interval(Clock::duration(std::chrono::seconds(1)) / framesPerSecond), due(start) {}

int FramePacer::takeDueSteps(Clock::time_point now) {
    if (now < due) return 0;
    const auto steps = (now - due) / interval + 1;
    // Steps beyond the limit are passed over too, so they are dropped and not made up later.
    due += steps * interval;
    return static_cast<int>(std::min<Clock::rep>(steps, kMaxStepsAtOnce));
}

} // namespace shell
