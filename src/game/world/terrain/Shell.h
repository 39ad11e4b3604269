#pragma once

#include "game/world/Element.h"

namespace game {

class MyArmature;

enum class ShellType { Shell = 0, SpringFlower = 1, DevilFlower = 2 };

/// A springboard, or the devil flower that looks like one and holds the player fast. Each works once, and until then
/// it blocks the way.
class Shell final : public Element {
public:
    enum class State { Idle = 0, Touched = 1, Gone = 2, Used = 3 };

    Shell(ShellType type, Node* layer);
    void update() override;

    void trigger();
    float middleX() const { return getPositionX() + picture->getWidth() / 2; }

    const ShellType type;
    State state = State::Idle;

private:
    MyArmature* armature;
};

} // namespace game
