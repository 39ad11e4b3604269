#pragma once

#include "playtest/autopilot/Ghost.h"

#include <vector>

namespace playtest {

/// One frame of a plan: the key to press, and where the heroine should be afterwards.
struct PlanStep {
    Move move;
    float x, y;
};

/// The planner decides once in this many frames.
constexpr int kFramesPerChoice = 4;

/// The best way through the forecast: one that survives it, with the most prizes for the least mana. When none
/// survives, the one that lives longest.
std::vector<PlanStep> plan(const Ghost& start, const Forecast& forecast);

} // namespace playtest
