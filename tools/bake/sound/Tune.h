#pragma once

#include "bake/sound/Instruments.h"

namespace bake::sound {

/// Reads a `tune RESOURCE` line and the tracks, patterns, sections and order of play under it.
Score readTune(Line& line, const Instruments& instruments);

} // namespace bake::sound
