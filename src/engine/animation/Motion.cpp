/*
 * Samples a track by binary search over its sorted keys, holding the first and last values outside
 * their range.
 */
#include "engine/animation/Motion.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Track::valueAt(float frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &KeyFrame::frame);
    if (next == keys.begin()) return next->value;
    const KeyFrame& last = *std::prev(next);
    if (next == keys.end() || channel == Channel::Look) return last.value;
    // `next` lies strictly after `frame`, so even keys sharing a frame cause no division by zero.
    return std::lerp(last.value, next->value, (frame - last.frame) / (next->frame - last.frame));
}

} // namespace engine
