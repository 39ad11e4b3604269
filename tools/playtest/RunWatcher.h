#pragma once

namespace playtest {

/// Looks at the run after a frame. The game keeps no count of deaths, so the driver does.
void watchRun();
int deathsThisRun();

} // namespace playtest
