#pragma once

#include "bake/sound/Score.h"
#include "bake/sound/Signal.h"

namespace bake::sound {

/// Plays a score: its tracks at their levels, in their room, as a loop or with a faded end, at its loudness.
Signal render(const Score& score);

} // namespace bake::sound
