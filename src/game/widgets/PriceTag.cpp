/*
 * Shows a currency picture with a number on it; the picture is fixed at construction, with the gem
 * for any type but coins, and `setAmount` rewrites only the digits.
 */
#include "game/widgets/PriceTag.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"

namespace game {

PriceTag::PriceTag(Reward price)
    : Sprite(price.type == RewardType::Coins ? "talentScene/elements/priceCoin.png"
                                             : "talentScene/elements/priceGem.png"),
      label(addLabel(this, fonts::digits(4, {16, 19}), std::to_string(price.count), {.at = {100, 22}, .z = 1})) {
    place({.z = 10, .visible = false, .cascade = true});
}

void PriceTag::setAmount(int amount) {
    label->setNumber(amount);
}

} // namespace game
