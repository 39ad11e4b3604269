#pragma once

#include "bake/sound/Instruments.h"

namespace bake::sound {

/// Reads an `effect RESOURCE` line and the events under it.
Score readEffect(Line& line, const Instruments& instruments);

} // namespace bake::sound
