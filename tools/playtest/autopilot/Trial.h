#pragma once

#include "game/run/RunStage.h"

#include <ostream>
#include <vector>

// Whole runs for tests and benchmarks, without the menus. The game must have been launched.

namespace playtest {

/// Starts story level 0 to 19 for the present profile, and steps until it has loaded.
void startLevel(int levelIndex);
/// The same for an endless run at this speed, with these chunks after the opening one.
void startEndless(const std::vector<int>& chunks = {}, float speed = 7);

struct RunOutcome {
    struct Death {
        float x, y; ///< in the map; in an endless run x counts from the end of the opening chunk
    };

    bool cleared = false;
    game::RunStage lastStage{};
    std::vector<Death> deaths;
    int frames = 0; ///< of running, the bonus stage included
    int score = 0;
    int stars = 0;
    int crabs = 0, spiders = 0, notes = 0, cakes = 0, noteScore = 0;
    int branchCount = 0; ///< of whichever of these the level's branch task counts
    int bonusStages = 0;
    float bossHp = 0;
};

/// Lets the autopilot play the run that was started until its closing animation or its first revive offer. An endless
/// run is cleared once the chunks that it was started with lie behind.
RunOutcome playOut();

std::ostream& operator<<(std::ostream& out, const RunOutcome& outcome);

} // namespace playtest
