/*
 * Shows a cost beside what is held, rewriting both labels on each `show`.
 */
#include "game/progression/views/CostLine.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"

#include <fmt/core.h>

namespace game {
namespace {

/// A red that can be read on indigo.
constexpr Color kShortColor{255, 84, 84};

} // namespace

CostLine::CostLine(std::string_view picture, float indent)
    : Sprite(picture), neededLabel(addLabel(this, fonts::wb(), "", {.at = getCentre() + Vec2{indent, -15}})),
      heldLabel(addLabel(this, fonts::wb(), "", {.anchor = anchor::kLeft})) {}

void CostLine::show(int needed, int held, bool isPaid) {
    neededLabel->setNumber(needed);
    // Holding exactly enough counts as enough, so 5 of 5 is white.
    neededLabel->setColor(held < needed && !isPaid ? kShortColor : kWhite);
    heldLabel->setText(fmt::format("(现有{})", held));
    // Placed last, because the number's right edge moves with its digits.
    heldLabel->setPosition(neededLabel->getBoundingBox().right(), neededLabel->getPositionY());
}

} // namespace game
