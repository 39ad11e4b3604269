#pragma once

#include "game/world/Element.h"

namespace game {

class MyArmature;

/// A flame that drops out of the air and burns where it lands. No dash puts it out.
class DarkFlame final : public Element {
public:
    enum class State { Waiting = 0, Igniting = 1, Burning = 2, Gone = 3, Spent = 100 };

    explicit DarkFlame(Node* layer);
    void update() override;

    /// Its `baseY` once it has landed on ground whose top is at this height of the screen.
    float restingY(float groundTop) const;

    State state = State::Waiting;

private:
    void fall();

    MyArmature* armature;
};

} // namespace game
