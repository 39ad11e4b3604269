/*
 * The choice flips as soon as a slide starts, while the marker stays hidden until the buttons have
 * arrived; a selection made in between is dropped.
 */
#include "game/home/YesNoRow.h"

#include "engine/scene/Build.h"
#include "game/widgets/SelectionMarker.h"

namespace game {

YesNoRow::YesNoRow(const Style& style)
    : style(style), buttons(addNode(this)),
      marker(addChild(make<SelectionMarker>(style.glowSeconds), {.z = 5, .scale = 0.4f})) {
    addSprite(this, "chooseScene/ui/groove.png", {.z = -1});
    addSprite(buttons, "chooseScene/ui/yes.png", {.at = {-style.spacing, 0}});
    addSprite(buttons, "chooseScene/ui/no.png");
}

void YesNoRow::select(bool yes) {
    if (yes == yesSelected || isSliding()) return;
    yesSelected = yes;
    marker->setVisible(false);
    // Yes sits at -spacing, so moving the holder by +spacing brings it to the marker at 0.
    buttons->runAction(
        sequence(moveTo(style.slideSeconds, {yes ? style.spacing : 0, 0}), call([this] { marker->setVisible(true); })));
}

} // namespace game
