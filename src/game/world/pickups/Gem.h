#pragma once

#include "game/world/pickups/Pickup.h"

namespace engine {
class Node;
} // namespace engine

namespace game {

/// Gives mana back, and flies off when taken. It comes out of a `Chest`.
class Gem final : public Pickup {
public:
    enum class State { Lying = 0, Taken = 1, Gone = 2 };

    explicit Gem(Node* layer);

    void update() override;
    void followMap(Vec2 offset) override;

    State state = State::Lying;
};

} // namespace game
