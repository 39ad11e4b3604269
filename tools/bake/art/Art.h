#pragma once

#include "bake/core/Job.h"

namespace bake {

/// The jobs of a file in content/art: an SVG picture, a bundle of resources, or a file to copy.
std::vector<Job> planArt(const Project& project, const fs::path& source);

} // namespace bake
