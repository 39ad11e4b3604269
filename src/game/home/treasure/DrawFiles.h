#pragma once

#include "engine/text/Font.h"
#include "game/foundation/Types.h"
#include "game/foundation/net/Answers.h"

#include <optional>

/// The pictures and the font that the treasure draw downloads and keeps. The draw works without any of them.
namespace game::drawFiles {

/// Asks the server for each file that is not in the writable folder yet.
void fetchMissing();

/// The item on the wheel and in the offer, and as it is revealed. A packaged picture stands in for one that is missing.
std::string picture(const WheelItem& item);
std::string icon(const WheelItem& item);
Ref<Font> font();

std::optional<std::string> informationPanel();
std::optional<std::string> codeImage();

} // namespace game::drawFiles
