#pragma once

#include "bake/sound/Score.h"
#include "bake/sound/Signal.h"

namespace bake::sound {

/// One note from its start to the end of its release. Its `start` and `gain` are left to the mixer.
Signal playNote(const Instrument& instrument, const Note& note);

} // namespace bake::sound
