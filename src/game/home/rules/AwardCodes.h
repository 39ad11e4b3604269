#pragma once

#include "game/foundation/net/Answers.h"

#include <string>
#include <vector>

// Typing an award code on the keypad, and what an accepted one is worth.

namespace game::awardCodes {

constexpr std::size_t kMaxDigits = 6;

/// The keys that are no digits.
constexpr char kDeleteKey = '<';
constexpr char kClearKey = 'C';

/// The code after one more key.
std::string typed(std::string code, char key);

/// The coins, star diamonds and magic books among the items of the code accepted last.
std::vector<Reward> acceptedRewards();

} // namespace game::awardCodes
