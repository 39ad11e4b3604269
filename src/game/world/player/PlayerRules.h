#pragma once

#include <cmath>

/// The numbers that make the heroine feel as she does. Speeds are pixels a frame, times are frames.
namespace game::PlayerRules {

constexpr float kBodyWidth = 80;
constexpr float kBodyHeight = 180;

constexpr float kStartSpeed = 7;
constexpr float kCatchUpSpeed = 3;  ///< forward, after she was held back
constexpr float kPullBackSpeed = 5; ///< backward, after she was set down ahead

constexpr float kJumpSpeed = 18;
constexpr float kFlySpeed = 3;
constexpr float kSpringSpeed = 13;
constexpr float kStompSpeed = 15;
constexpr float kNotePowerJumpSpeed = 30;
constexpr double kSlowGravity = 0.3; ///< after a spring

constexpr float kLandingDepth = 5;   ///< how far below a top, beyond this frame's fall, her feet still land on it
constexpr float kFootholdWidth = 10; ///< how much of her must be over the ground
constexpr float kHeadRoom = 5;       ///< an overlap of less bumps her head instead of stopping her

constexpr float kLeastFlyingMana = 50;
constexpr float kFlyCost = 5;
constexpr float kDashCost = 100;
constexpr float kDashCooldown = 180;
constexpr float kDashDistance = 400;
constexpr float kTransformCooldown = 3600;

/// Where the dash wave sets out, from the middle of her front edge.
constexpr float kWaveOffsetX = -50;
constexpr float kWaveOffsetY = -100;

/// A bar follows its value by a fifth of the gap a frame, and closes the last point at once.
inline float gaugeStep(float shown, float value) {
    const float gap = value - shown;
    return std::abs(gap) > 1 ? gap / 5 : gap;
}

} // namespace game::PlayerRules
