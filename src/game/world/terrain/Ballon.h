#pragma once

#include "game/world/Element.h"

namespace game {

/// A hot-air balloon in the background, which climbs ever faster as it passes.
class Ballon final : public Element {
public:
    enum class State { Waiting = 0, Rising = 1, Gone = 2 };

    static constexpr float kShowX = 1600;

    /// `type` picks the picture, 0 or 1.
    Ballon(int type, Node* layer);
    void update() override;

    State state = State::Waiting;
};

} // namespace game
