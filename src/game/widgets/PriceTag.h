#pragma once

#include "engine/scene/Sprite.h"
#include "game/foundation/Rewards.h"
#include "game/foundation/Types.h"

namespace engine {
class Label;
}

namespace game {

/// A price in coins or star diamonds, for hanging on a ring button. It starts hidden.
class PriceTag : public Sprite {
public:
    explicit PriceTag(Reward price);

    void setAmount(int amount);

private:
    Label* label;
};

} // namespace game
