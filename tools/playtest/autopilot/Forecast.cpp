/*
 * Finds a thing's box in a frame from its track if it has one, and otherwise by drifting it
 * between driftFrom and driftUntil.
 */
#include "playtest/autopilot/Forecast.h"

#include <algorithm>

namespace playtest {

std::optional<Box> Thing::boxAt(int frame) const {
    if (!track.empty()) return frame < std::ssize(track) ? track[frame] : std::nullopt;
    // With a drift from 10 until 30, frame 5 counts 0 frames of it, frame 20 counts 10 and frame
    // 50 counts 20.
    const auto drifted = static_cast<float>(std::max(0, std::min(frame, driftUntil) - driftFrom));
    return box.moved(driftX * drifted, driftY * drifted);
}

} // namespace playtest
