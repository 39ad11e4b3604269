#pragma once

#include "game/world/Element.h"

namespace game {

class MyArmature;

enum class AngelType { Angel = 0, Demon = 1 };

/// Rides in at the top right, drops a chest or, if it is a demon, a bomb, and swoops off towards the viewer.
class Angel final : public Element {
public:
    enum class State { Waiting = 0, Riding = 1, Dropping = 2, FlyingOff = 3, Gone = 4 };

    Angel(AngelType type, Node* layer);

    void update() override;
    void followMap(Vec2 offset) override;

    State state = State::Waiting;

private:
    void dropLoad();
    void flyOff();

    AngelType type;
    MyArmature* armature;
    int turnCounter = 0;
};

} // namespace game
