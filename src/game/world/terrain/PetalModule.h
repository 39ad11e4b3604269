#pragma once

#include "game/world/Element.h"

namespace game {

/// An unseen point of the map that throws four to six petals as it nears the screen.
class PetalModule final : public Element {
public:
    enum class State { Waiting = 0, Gone = 3 };

    explicit PetalModule(Node* layer) : Element(layer) {}
    void update() override;

    State state = State::Waiting;
};

} // namespace game
