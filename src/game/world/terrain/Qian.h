#pragma once

#include "game/world/Element.h"

namespace game {

/// A figure that flies past from behind, once the player has left it far enough back.
class Qian final : public Element {
public:
    enum class State { Waiting = 0, Flying = 1, Gone = 2 };

    explicit Qian(Node* layer);
    void update() override;

    State state = State::Waiting;

private:
    int flightFrames = 0;
};

} // namespace game
