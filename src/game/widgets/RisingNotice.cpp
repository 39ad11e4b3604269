/*
 * Lays a band behind a line of text and, on `show`, lifts and fades it, then puts it back for the
 * next time.
 */
#include "game/widgets/RisingNotice.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"

namespace game {

RisingNotice::RisingNotice(std::string_view text) : Label(fonts::wb(), text) {
    place({.opacity = 0, .color = kGreen, .cascade = true});
    addSprite(this, "globe/noticeBand.png", {.at = getCentre(), .z = -1});
}

void RisingNotice::show() {
    setOpacity(kOpaque);
    // The position is read now, before the rise, so call this only when `isShowing` is false.
    runAction(sequence(spawn(fadeOut(1), moveBy(1, {0, 200})), moveTo(0, getPosition())));
}

} // namespace game
