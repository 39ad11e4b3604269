#pragma once

#include "bake/levels/Course.h"

namespace bake::levels {

/// Adds the tiles that the heroine collides with: surfaces, the walls that face her, ledges and the deadly ground.
void layCollisionTiles(Course& course);

} // namespace bake::levels
