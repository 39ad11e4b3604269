#pragma once

namespace game {

/// What the pets and the worn costume add to the score and the coins of a finished run.
struct ResultBonuses {
    /// The one pet that raises the coins. It does so for whichever character runs.
    static constexpr int kCoinPet = 2;
    static constexpr int kScorePerCoin = 32;

    bool hasScorePet = false;
    float petScoreBonus = 0;
    float petCoinBonus = 0;
    float costumeScoreBonus = 0;
    float costumeCoinBonus = 0;

    /// The bonuses that the profile gives this character now.
    static ResultBonuses of(int character);

    float raisedScore(float score) const { return score * (1 + petScoreBonus) * (1 + costumeScoreBonus); }
    float coinFactor() const { return 1 + petCoinBonus + costumeCoinBonus; }
    /// The coins paid for a score that has already been raised.
    int coinsFor(float score) const { return static_cast<int>(score / kScorePerCoin * coinFactor()); }
};

/// Raises the run's score in place by the current character's bonuses and pays its coins.
/// Uploading the coins is the caller's job.
ResultBonuses payOutRun();

} // namespace game
