/*
 * Gives each effect an explicit number with gaps between them (1, 3, 7, 9 and 10 are free), so the
 * values cannot serve as consecutive indexes.
 */
#pragma once

namespace game {

enum class EffectId {
    CoinSparkle = 0,
    Magnet = 2,
    Transform = 4,
    Dash = 5,
    Wings = 6,
    WaveWarning = 8, ///< has no picture
    DoubleJump = 11,
    Splash = 12,
    Invincible = 13,
    Hit = 14,
    Death = 15,
    Spark = 16,
    Attack = 17,
    ShotHit = 18,
    BeamHit = 19,
    Fly = 20,
    Revive = 21,
    InvinciblePotion = 22,
    MagicPotion = 23,
};

} // namespace game
