#pragma once

#include "game/foundation/net/Answers.h"

#include <array>
#include <vector>

// When the task and the daily run pay, and what. All of it goes by the statics of `TaskScene`.

namespace game::tasks {

constexpr int kSuggestedLevels = 6;
constexpr int kDailyBoxes = 5;

/// The kind that a task pays for the server's number: what is neither coins nor star diamonds is magic books.
RewardType paidAs(int type);

/// The current task's first and second award; one that it lacks has the type `None`.
std::array<Reward, 2> groupAwards();
Reward nextDailyAward();

bool isGroupDone();
bool isDailyTargetReached();

/// Each tells the server, pays, asks for what comes next and returns what it paid. It does nothing unless the award
/// is earned and the server has answered everything: until then the statics may still tell of the last claim.
std::vector<Reward> claimGroup();
std::vector<Reward> claimDaily();

} // namespace game::tasks
