#pragma once

#include "bake/core/Job.h"
#include "bake/levels/Course.h"

namespace bake {

/// The job that bakes one `.level` file of content/levels/ to a tile map; none for a library file.
std::vector<Job> planLevels(const Project& project, const fs::path& source);

/// Compiles content/levels/NAME.level.
levels::Course loadLevel(const Project& project, const std::string& name);

} // namespace bake
