#pragma once

namespace game {

/// What the player is under the spell of, and for how many frames more. A death clears all of it.
struct PlayerStatus {
    bool isBagged = false; ///< jumps are lower and mana costs double
    bool isMagnetOn = false;
    int magnetFrames = 0;
    bool isSpeedUp = false;   ///< `speed` does not fall back to `baseSpeed`
    bool isNotePower = false; ///< in the bonus stage
    bool isTransformed = false;
    int transformFrames = 0;
    bool isBossTransform = false;
    bool isInvincible = false;
    int invincibleFrames = 0;
    bool isRegenOn = false; ///< the second skill, which follows a transform
    int regenFrames = 0;    ///< since it began
};

/// What the player has bought or been given for this run.
struct PlayerItems {
    bool isInvinciblePotion = false;
    bool isMagicPotion = false;
    bool hasMagnetItem = false;
    bool hasEnergyItem = false;
    bool hasScoreItem = false;
    bool hasSpareItem = false;
    bool isTipRevived = false;

    /// A revive item lets her fall through the ground, transforms her, and ends the run some way further on.
    bool isItemRevived = false;
    bool isReviveTransformPending = false;
    int revivedDistance = 0;
};

} // namespace game
