#pragma once

#include "game/progression/rules/PetSummoning.h"

#include <fmt/core.h>

namespace game {

/// One of a pet's row of fragments: in colour if she holds that many.
inline std::string fragmentPicture(int character, int slot) {
    return fmt::format("talentScene/ui/pet{}_{}.png", character, slot < fragmentsHeld(character) ? 1 : 0);
}

} // namespace game
