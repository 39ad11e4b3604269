#pragma once

namespace game {

/// What a map's crab, spider or dandelion drops. A crab that is not dashed reads the first three differently.
enum class AwardType { Nothing = 0, Coins = 1, Magnet = 2, Star = 101 };

} // namespace game
