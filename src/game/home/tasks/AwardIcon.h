#pragma once

#include "game/home/rules/TaskClaims.h"

#include <fmt/core.h>

namespace game {

/// The small picture that both task pages show for an award.
inline std::string awardIconOf(RewardType type) {
    return fmt::format("taskScene/awardIcon{}.png", static_cast<int>(tasks::paidAs(static_cast<int>(type))));
}

} // namespace game
