#pragma once

#include "bake/levels/Course.h"

namespace bake::levels {

/// The course as a TMX file for gameScene/map/. Its tiles are the scenery's own pictures, so Tiled shows the real
/// level.
std::string writeTmx(const Course& course);

} // namespace bake::levels
