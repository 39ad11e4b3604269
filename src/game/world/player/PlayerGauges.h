#pragma once

namespace game {

/// Mana, which flying and dashing spend, and the note energy that opens the bonus stage. The rules change the true
/// values at once; the shown ones follow over a few frames, and it is those that most rules read.
struct PlayerGauges {
    static constexpr float manaFull = 1000;
    static constexpr float energyMax = 1000;

    float mana = manaFull;
    float manaShown = manaFull;
    float manaCap = manaFull; ///< damage lowers it
    float manaCapShown = manaFull;
    float manaRegen = 50; ///< a second
    float manaCostRate = 1;
    float energy = 0;
    float energyShown = 0;

    /// Spends mana, or regains it when `cost` is negative. Returns the cost at her rate.
    float spendMana(float cost);
    void lowerManaCap(float damage);
    /// Moves the shown values down by these steps; the shown cap never rises.
    void updateTempInjure(float shownCost, float capLoss);
    /// False if the bar overflowed or ran dry.
    bool updateEnergy(float amount);
    void updateTempEnergy(float amount);
};

} // namespace game
