#pragma once

#include "fuzz/Dice.h"
#include "support/TempFolder.h"

#include <functional>

namespace fuzz {

using Case = std::function<void(Dice& dice, const TempFolder& folder)>;

/// Runs FUZZ_CASES cases with the seeds from FUZZ_SEED on; both are 1 unless set. Each has a process and a folder of
/// its own, so it starts on fresh statics, and a crash or a hang fails the test with the seed that repeats it.
void runCases(const Case& run);

} // namespace fuzz
