#pragma once

#include "engine/text/Font.h"
#include "game/foundation/Types.h"

/// The game's fonts, for `addLabel`.
namespace game::fonts {

inline Ref<Font> wb() {
    return Font::bitmap("fonts/wb.fnt");
}
inline Ref<Font> wb27() {
    return Font::bitmap("fonts/wb27.fnt");
}

/// The scale of a `wb27` label in a place too tight for its full size.
constexpr float kCompact = 0.85f;

inline Ref<Font> wb30() {
    return Font::bitmap("fonts/wb30.fnt");
}

/// TrueType, for text that a player or the server wrote and that may hold any character.
inline Ref<Font> arial(int size) {
    return Font::trueType("fonts/arial.ttf", size);
}
inline Ref<Font> comic(int size) {
    return Font::trueType("fonts/Comic Sans Ms.ttf", size);
}

/// The digit sheet "number/number<sheet>.png", read in cells of this size.
inline Ref<Font> digits(int sheet, Size cell) {
    return Font::characterMap("number/number" + std::to_string(sheet) + ".png", cell);
}

} // namespace game::fonts
