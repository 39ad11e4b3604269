#pragma once

#include "game/world/Element.h"

namespace game {

class MyArmature;

/// A petal on the wind: it drifts across the screen, or blows up against the viewer and fades.
class Petal final : public Element {
public:
    enum class State { Drifting = 0, Fading = 1, Nearing = 2, Gone = 3 };

    Petal(Node* layer, bool isNear);
    void update() override;

    State state = State::Drifting;

private:
    void drift(float seconds);
    void approach();

    MyArmature* armature;
};

} // namespace game
