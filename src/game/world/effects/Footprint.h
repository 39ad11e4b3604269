#pragma once

#include "game/world/Element.h"

namespace game {

/// A print that the player leaves in the seashore's sand.
class Footprint final : public Element {
public:
    enum class State { Live = 0, Gone = 2 };

    explicit Footprint(Node* layer);
    void update() override;

    State state = State::Live;
};

} // namespace game
