#pragma once

#include "bake/sound/Signal.h"

#include <string>

namespace bake::sound {

/// The bytes of an Ogg Vorbis file; the same signal always gives the same bytes.
std::string encodeVorbis(const Signal& signal);

} // namespace bake::sound
