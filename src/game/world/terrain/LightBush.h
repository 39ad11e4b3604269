#pragma once

#include "game/world/Element.h"

namespace engine {
class Skeleton;
} // namespace engine

namespace game {

/// A glowing bush that lets five lights fly ahead when the player brushes it.
class LightBush final : public Element {
public:
    enum class State { Idle = 0, Touched = 1, Gone = 3, Spent = 100 };

    explicit LightBush(Node* layer);
    void update() override;

    void touch();

    State state = State::Idle;

private:
    Skeleton* skeleton;
};

} // namespace game
