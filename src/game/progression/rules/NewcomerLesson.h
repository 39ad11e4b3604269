#pragma once

#include "game/progression/TalentScene.h"

#include <optional>

namespace game {

/// What the guide has a newcomer buy next: her first skill, her pet once she has tried the second level, or else the
/// training that ends the guidance. She has no way back, so it is only ever something that she can pay for.
std::optional<TalentEntry> newcomerLesson(int character);

} // namespace game
