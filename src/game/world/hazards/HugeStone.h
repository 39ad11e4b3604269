#pragma once

#include "game/world/Element.h"

namespace game {

class MyArmature;

/// A boulder that crashes down ahead of the player and lies in her way until it is smashed.
class HugeStone final : public Element {
public:
    enum class State { Waiting = 0, Falling = 1, Smashed = 2, Gone = 3, Lying = 100 };

    static constexpr float kStartY = 828;

    HugeStone(Node* layer, float landY);

    void update() override;
    Rect getRect() const override;

    void smash();
    Vec2 middle() const { return getPosition() + picture->getCentre(); }

    State state = State::Waiting;
    const float landY;

private:
    void fall();

    MyArmature* armature;
    MyArmature* smoke;
};

} // namespace game
