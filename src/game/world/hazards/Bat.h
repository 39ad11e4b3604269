#pragma once

#include "game/world/Element.h"

namespace game {

/// A bat that dives at the player once she is close. No shipped map has one.
class Bat final : public Element {
public:
    enum class State { Hovering = 0, Attacking = 1, Gone = 2, Spent = 3 };

    static constexpr float damage = 20;

    explicit Bat(Node* layer);
    void update() override;

    State state = State::Hovering;

private:
    void takeAim();

    float angle = 0;
};

} // namespace game
