#include "engine/animation/Playhead.h"

#include <cmath>

namespace engine {

bool Playhead::advance(float seconds) {
    if (!isPlaying) return false;
    frame += seconds * kAnimationFrameRate;
    // A sixtieth is no exact float, and the game counts on a motion of N frames taking N steps.
    constexpr float kRoundingError = 1e-3f;
    if (std::abs(frame - std::round(frame)) < kRoundingError) frame = std::round(frame);
    if (frame < motion->frames) return false;
    frame = loops ? std::fmod(frame, motion->frames) : motion->frames;
    isPlaying = loops;
    return true;
}

} // namespace engine
