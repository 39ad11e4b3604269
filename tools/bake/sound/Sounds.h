#pragma once

#include "bake/core/Job.h"
#include "bake/sound/Score.h"

namespace bake {

/// One job for each effect and tune in a `.sound` file.
std::vector<Job> planSounds(const Project& project, const fs::path& source);

/// The effects and tunes of a source, which may use the instruments of `orchestra` besides its own.
std::vector<sound::Score> readScores(std::string_view source, std::string_view orchestra);

} // namespace bake
