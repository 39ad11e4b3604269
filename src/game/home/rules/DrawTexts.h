#pragma once

#include "game/foundation/net/Answers.h"

#include <string_view>

// The words of the treasure draw.

namespace game {

/// The item's name and amount, such as "金币x500".
std::string nameWithCount(const WheelItem& item);

/// How long it is until the next free draw.
std::string waitingText(int seconds);

/// The last five draws of the award board, in one line.
std::string marqueeText();

/// Cuts UTF-8 text into lines of at most `width` bytes, between characters, and ends each with a line break.
/// A full last line is followed by an empty one.
std::string textWrap(std::string_view text, std::size_t width);

} // namespace game
