/*
 * Layers three nodes around the lifted button, at z 10, 11 and 13 with the button at 12, so that
 * only the dimming and the sunburst lie behind it.
 */
#include "game/widgets/NewcomerPointer.h"

#include "engine/scene/Build.h"
#include "game/widgets/Motions.h"
#include "game/widgets/SelectionMarker.h"

namespace game {

NewcomerPointer::NewcomerPointer(Node* screen)
    : dimming(addColorLayer(screen, kBlack, {.z = kButtonZ - 2, .opacity = 150})),
      sunburst(addSprite(screen, "mainScene/ui/arrow(2).png", {.at = SelectionMarker::kRingFront, .z = kButtonZ - 1})),
      arrow(addSprite(screen, "mainScene/ui/arrow(1).png", {.at = {652, 254}, .z = kButtonZ + 1})) {
    arrow->runAction(bob(0.5f, {0, 20}));
}

// The pieces stay on the screen, merely invisible, so hiding twice does no harm.
void NewcomerPointer::hide() {
    for (Node* piece : {dimming, sunburst, arrow}) piece->setVisible(false);
}

} // namespace game
