#pragma once

#include "game/world/dialog/DialogRow.h"

#include <span>

namespace game {

/// The rows of the story told before a level; none for a level that does not exist.
std::span<const DialogRow> dialogScript(int levelIndex);

/// The name tag under portrait 1 to 17.
const char* speakerName(int portrait);

} // namespace game
