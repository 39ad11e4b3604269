/*
 * Puts the parts of the treasure draw together on one picture and hands the same wheel to the face
 * and the offer.
 */
#include "game/home/treasure/DrawPanel.h"

#include "game/home/rules/DrawTexts.h"

namespace game {

// Members are initialised in the header's order, so `face` already exists when `spin` receives it.
DrawPanel::DrawPanel()
    : Sprite("treasureScene/ui/newBg.png"), face(addChild(make<WheelFace>(), {.at = {339, 358}, .z = 1})),
      reveal(addChild(make<PrizeReveal>(), {.z = 1000})), spin(this, face), buttons(this), offers(this),
      marquee(addChild(make<Marquee>(), {.at = {700, 620}, .z = 100})) {
    addSprite(this, "treasureScene/ui/kuangBg.png", {.at = {340, 358}});
    addSprite(this, "treasureScene/ui/zhen.png", {.at = {340, 378}, .z = 5});
}

void DrawPanel::show(const PrizeWheel& wheel, std::span<const int> veiled) {
    face->show(wheel, veiled);
    offers.show(wheel);
    marquee->show(marqueeText());
}

} // namespace game
