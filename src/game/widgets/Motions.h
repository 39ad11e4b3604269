#pragma once

#include "engine/actions/Actions.h"
#include "game/foundation/Types.h"

// The motions that many screens share.

namespace game {

constexpr float kOvershoot = 1.3f;
constexpr float kPanelOvershoot = 1.5f;

/// Swells past its size and settles at `rest`.
inline ActionPtr popIn(float peak = kOvershoot, float rest = 1) {
    return sequence(easeIn(scaleTo(0.2f, peak), 2), scaleTo(0.05f, rest));
}

/// Swells, then shrinks to nothing.
inline ActionPtr popOut(float peak = kOvershoot) {
    return sequence(scaleTo(0.1f, peak), easeOut(scaleTo(0.2f, 0), 2));
}

/// Fades in and out for ever, each in `seconds`.
inline ActionPtr glow(float seconds = 0.5f) {
    return loop(fadeIn(seconds), fadeOut(seconds));
}

/// Swells to `peak` in `seconds` and sinks back, for ever.
inline ActionPtr pulse(float peak, float seconds) {
    return loop(scaleTo(seconds, peak), scaleTo(0.8f, 1));
}

/// Moves by `offset` and back for ever, each way in `seconds`.
inline ActionPtr bob(float seconds, Vec2 offset) {
    return loop(moveBy(seconds, offset), moveBy(seconds, -offset));
}

/// What a chosen thing does: dips, then bursts and vanishes.
inline ActionPtr burst() {
    return sequence(spawn(scaleTo(0.3f, 0.8f), fadeTo(0.3f, 200)), spawn(scaleTo(0.5f, 2), fadeOut(0.5f)));
}

} // namespace game
