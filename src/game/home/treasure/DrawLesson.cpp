/*
 * Guides a newcomer by depth: the dimming layer lies at z 10 and the lesson's own pieces at 12 and
 * 13, so they stay bright above it. The steps run from the offer, through `leaveOffer` and
 * `lightUp`, to `end`.
 */
#include "game/home/treasure/DrawLesson.h"

#include "game/home/treasure/DrawButtons.h"
#include "game/widgets/Motions.h"

namespace game {
namespace {

constexpr int kLitZ = 13;

} // namespace

DrawLesson::DrawLesson(Node* panel)
    : dimming(addColorLayer(panel, kBlack, {.z = 10, .opacity = 150})),
      sunburst(addSprite(panel, "treasureScene/ui/circle.png",
                         {.at = DrawButtons::kDrawPlace, .z = kLitZ - 1, .visible = false})),
      litRow(addSprite(panel, "treasureScene/ui/item1.png", {.at = {832, 399}, .z = kLitZ - 1})),
      advice(addSprite(panel, "treasureScene/ui/zhuanpanyindao.png", {.at = {880, 636}, .z = kLitZ - 1})),
      arrow(addSprite(panel, "mainScene/ui/arrow(1).png", {.at = {840, 452}, .z = kLitZ})) {
    arrow->runAction(bob(0.5f, {0, 20}));
}

void DrawLesson::leaveOffer() {
    litRow->setVisible(false);
    advice->setVisible(false);
    // The old bobbing must stop before the arrow is moved, or it would run alongside the new one.
    arrow->stopAllActions();
    arrow->setPosition(DrawButtons::kDrawPlace + Vec2{8, 120});
    arrow->runAction(bob(0.5f, {0, 20}));
}

void DrawLesson::lightUp(DrawButtons& buttons) {
    sunburst->setVisible(true);
    // Lifts the button above the dimming and just in front of the sunburst.
    buttons.liftDrawButton(kLitZ);
}

void DrawLesson::end() {
    // The row and the advice are not in this list, because `leaveOffer` has already hidden them.
    for (Node* piece : {dimming, sunburst, arrow}) piece->setVisible(false);
}

} // namespace game
