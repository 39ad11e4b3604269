#pragma once

#include "game/foundation/Rewards.h"

#include <string_view>

// A costume is opened by magic stones, bought once, and then adds to its heroine's bonuses for good.

namespace game {

constexpr int kDressCount = 5;

/// The columns of `Player::dressAdd`. The first four are also the trained attributes.
struct DressBonusKind {
    enum : int { MagicCostCut = 0, MagicRegen = 1, PropDuration = 2, CooldownCut = 3, ScoreBonus = 4, CoinBonus = 5 };
};

/// The magic stones still to collect before a costume may be bought.
int stonesToOpenDress(int character, int dress);
/// Whether it is open.
inline bool dressUnlock(int character, int dress) {
    return stonesToOpenDress(character, dress) == 0;
}

/// Coins or star diamonds, by the edition.
Reward dressPrice(int dress);
/// What the costume screen says of a costume's bonuses; empty if it has none.
std::string_view dressAddDes(int character, int dress);

/// Pays, adds the bonuses and uploads. False, and no change, if it is closed, hers already or too dear.
bool buyDress(int character, int dress);

} // namespace game
