/*
 * Moves a selection between the offer's rows and the buttons; an empty offerRow means that the
 * buttons have it.
 */
#include "game/home/rules/DrawCursor.h"

#include "game/home/rules/PrizeWheel.h"

#include <algorithm>

namespace game {

void DrawCursor::up(const PrizeWheel& wheel) {
    if (!offerRow) return;
    int above = *offerRow - 1;
    while (above >= 0 && !wheel.isOnOffer(above)) --above;
    offerRow = above >= 0 ? std::optional(above) : std::nullopt;
    // Coming up from the offer thus lands on Draw, whichever button was left.
    lastButton = DrawButton::Draw;
}

void DrawCursor::down(const PrizeWheel& wheel) {
    if (offerRow != PrizeWheel::kOfferRows - 1) advance(wheel);
}

void DrawCursor::sideways(int step) {
    if (offerRow) return;
    lastButton = DrawButton{std::clamp(static_cast<int>(lastButton) + step, 0, static_cast<int>(DrawButton::Return))};
}

void DrawCursor::advance(const PrizeWheel& wheel) {
    // From the buttons the search starts at -1, so row 0 is tried first.
    offerRow = wheel.nextOnOffer(offerRow.value_or(-1));
}

} // namespace game
