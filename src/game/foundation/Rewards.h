#pragma once

#include "game/foundation/net/Answers.h"

#include <span>

namespace game {

/// Adds coins, star diamonds or the current character's magic books to the profile; other kinds change nothing.
/// The count stays between 0 and what an int holds. Uploading is the caller's.
void addToProfile(Reward reward);
/// Adds them all, and uploads the currencies and the magic books.
void payOut(std::span<const Reward> rewards);

/// Takes the price and says so; when the star diamonds are short, nothing changes. Uploading is the caller's.
bool spendStarDiamonds(int price);

} // namespace game
