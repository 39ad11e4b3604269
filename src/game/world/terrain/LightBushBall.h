#pragma once

#include "game/world/Element.h"

namespace game {

/// A light out of a bush. It loops through the air, fades, and leaves a coin where it ends.
class LightBushBall final : public Element {
public:
    enum class State { Flying = 1, Spent = 2, Gone = 3 };

    /// Each later `index` sets out a little later and lands a little nearer.
    LightBushBall(Node* layer, int index);
    void update() override;

    State state = State::Flying;
};

} // namespace game
