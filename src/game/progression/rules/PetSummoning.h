#pragma once

#include "game/progression/rules/Purchase.h"

#include <vector>

// Each heroine has one pet, summoned once from a full set of its fragments, which it does not use up.

namespace game {

/// The columns of `Pet::reward`.
struct PetRewardSlot {
    enum : int { CoinScore = 0, DashDistance = 1, MagnetTime = 2, FinalScore = 3, FinalCoins = 4 };
};

int fragmentsHeld(int character);
int fragmentsNeeded(int character);
/// The levels, counted from 0, whose branch task gives a fragment of her pet. The last heroine's has none.
std::vector<int> fragmentLevels(int character);

// Both in star diamonds.
int summoningPrice();
int priceOfMissingFragments(int character);

/// Buys the missing fragments or else summons the pet, and uploads what changed.
Purchase summonPet(int character);

} // namespace game
