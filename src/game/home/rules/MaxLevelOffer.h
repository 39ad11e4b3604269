#pragma once

namespace game {

constexpr int kMaxLevelPrice = 100; // star diamonds

/// Pays for the current character's highest level and attributes and uploads them.
/// With too few star diamonds it changes nothing and returns false.
bool buyMaxLevel();

} // namespace game
