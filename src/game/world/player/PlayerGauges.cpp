/*
 * Moves the true and the shown gauge values, keeping mana within its cap and energy within
 * energyMax.
 */
#include "game/world/player/PlayerGauges.h"

#include <algorithm>

namespace game {

float PlayerGauges::spendMana(float cost) {
    const float paid = cost * manaCostRate;
    mana = std::clamp(mana - paid, 0.0f, manaCap);
    return paid;
}

void PlayerGauges::lowerManaCap(float damage) {
    manaCap = std::max(manaCap - damage, 0.0f);
    mana = std::min(mana, manaCap);
}

void PlayerGauges::updateTempInjure(float shownCost, float capLoss) {
    // The cap moves first so that manaShown is clamped to its new value.
    if (capLoss > 0) manaCapShown = std::max(manaCapShown - capLoss, 0.0f);
    manaShown = std::clamp(manaShown - shownCost, 0.0f, manaCapShown);
}

// At 980, adding 50 wants 1030, stores 1000 and returns false; landing exactly on 0 or 1000
// returns true.
bool PlayerGauges::updateEnergy(float amount) {
    const float wanted = energy + amount;
    energy = std::clamp(wanted, 0.0f, energyMax);
    return energy == wanted;
}

void PlayerGauges::updateTempEnergy(float amount) {
    energyShown = std::clamp(energyShown + amount, 0.0f, energyMax);
}

} // namespace game
