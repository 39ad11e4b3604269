#pragma once

#include "engine/scene/Sprite.h"
#include "game/foundation/Types.h"

namespace engine {
class Label;
}

namespace game {

/// The offer, at the foot of a pop-up frame, to buy what is missing with star diamonds.
class TopUpBar : public Sprite {
public:
    /// `offer` follows the price.
    explicit TopUpBar(std::string offer);

    /// A price of 0 hides the bar.
    void showPrice(int starDiamonds);

private:
    std::string offer;
    Label* label;
};

} // namespace game
