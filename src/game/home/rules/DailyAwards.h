#pragma once

#include "game/foundation/net/Answers.h"

#include <array>
#include <span>

// What consecutive logins pay. `loginDays` is the server's count, 0 on the first day.

namespace game {

constexpr int kAwardCycleDays = 8;
using AwardCycle = std::array<Reward, kAwardCycleDays>;

/// A row for each day, then the heroine, then a kind of gift that is never paid.
constexpr std::array<Reward, kAwardCycleDays + 2> dailyAwardType{{
    {RewardType::Coins, 500},
    {RewardType::Coins, 1000},
    {RewardType::Coins, 2000},
    {RewardType::MagicBooks, 3},
    {RewardType::StarDiamonds, 50},
    {RewardType::StarDiamonds, 80},
    {RewardType::StarDiamonds, 100},
    {RewardType::MagicBooks, 5},
    {RewardType::UnlockCharacter, 1},
    {RewardType{101}, 1},
}};

/// The heroine whom the second day brings, in place of its coins, while she is locked.
constexpr int kAwardedCharacter = 1;

/// Today's cell, 0 to 7.
int cellOfDay(int loginDays);
/// The number written on a cell of the cycle that today is in, counted from 1.
long long dayNumberOfCell(int loginDays, int cell);

/// The days of an award table. Its row after the last day takes the place of `giftDay` while `character` is locked.
AwardCycle awardCycleOf(std::span<const Reward> table, int giftDay, int character);
/// The cycle as it stands for this player.
AwardCycle currentAwardCycle();
/// Adds an award to the profile and uploads it.
void payDailyAward(Reward award);

} // namespace game
