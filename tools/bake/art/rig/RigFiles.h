#pragma once

#include "bake/art/Declaration.h"

namespace bake {

/// The job of a `<rig>`: an armature file, or a skeleton file with its atlas, and the pages of pictures.
Job planRig(const Declaration& rig);

} // namespace bake
