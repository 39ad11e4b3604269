/*
 * Shows a price in star diamonds followed by a fixed offer text, and hides itself when there is
 * nothing to pay.
 */
#include "game/progression/views/TopUpBar.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"

namespace game {

TopUpBar::TopUpBar(std::string offer)
    : Sprite("talentScene/ui/costBg.png"), offer(std::move(offer)),
      label(addLabel(this, fonts::wb(), "", {.at = {145, 27}, .anchor = anchor::kLeft})) {
    setPosition(0, -270);
}

// The text is rebuilt from the kept offer each time, so calls can follow in any order.
void TopUpBar::showPrice(int starDiamonds) {
    setVisible(starDiamonds > 0);
    label->setText(std::to_string(starDiamonds) + offer);
}

} // namespace game
