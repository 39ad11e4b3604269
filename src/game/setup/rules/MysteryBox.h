#pragma once

#include "game/foundation/net/Answers.h"

#include <functional>

namespace game {

/// What the waiting mystery boxes hold. `random(n)` draws a number from 0 to n - 1.
Reward rollMysteryBox(const std::function<int(int)>& random);

} // namespace game
