#pragma once

#include "bake/sound/Signal.h"

/// Effects that put a sound in a place. Each returns only what it adds, tail and all.
namespace bake::sound {

/// A hall in which a sound takes `seconds` to fall 60 dB.
Signal reverbOf(const Signal& dry, double seconds);
/// Repeats that bounce between left and right, each duller than the last and `feedback` times as strong.
Signal echoOf(const Signal& dry, double seconds, double feedback);

} // namespace bake::sound
