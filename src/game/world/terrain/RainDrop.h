#pragma once

#include "game/world/Element.h"

namespace game {

class MyArmature;

/// A drop that slants down and splashes on the ground. No scenery set has rain.
class RainDrop final : public Element {
public:
    enum class State { Falling = 1, Splashing = 2, Gone = 3 };

    explicit RainDrop(Node* layer);
    void update() override;

    State state = State::Falling;

private:
    MyArmature* splash;
    float fallSpeed;
};

} // namespace game
