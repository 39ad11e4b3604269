#pragma once

#include "playtest/autopilot/Ghost.h"

// Reading the running game for the planner. Nothing here changes it.

namespace game {
class GameScene;
}

namespace playtest {

/// The heroine as she is now.
Ghost surveyPlayer();

/// What lies ahead of her, with each prize valued by what the level asks for.
Forecast surveyWorld(const game::GameScene& scene);

/// Adds where the boss's coming and flying shots will be.
void surveyBossShots(Forecast& forecast);

} // namespace playtest
