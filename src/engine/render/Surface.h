#pragma once

#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

/// Copies an SDL surface of any format and frees it. Null gives nothing.
std::optional<Image> takeSurface(SDL_Surface* surface);

} // namespace engine
