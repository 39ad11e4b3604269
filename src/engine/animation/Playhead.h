#pragma once

#include "engine/animation/Motion.h"

namespace engine {

/// How far a motion has been played.
struct Playhead {
    const Motion* motion = nullptr;
    bool loops = false;
    bool isPlaying = motion != nullptr;
    float frame = 0;

    /// Moves on, and says whether that reached the motion's end. There a loop starts over and a single play stops.
    bool advance(float seconds);
    std::string_view name() const { return motion ? motion->name : std::string_view(); }
};

} // namespace engine
