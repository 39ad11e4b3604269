#pragma once

#include "game/world/Element.h"

namespace game {

class MyArmature;

/// A stretch of road that crumbles away before the player reaches it. It is only a picture: the map leaves the gap.
class CrashRoad final : public Element {
public:
    enum class State { Idle = 0, Falling = 2, Gone = 3 };

    /// `type` is the animation that it crumbles with.
    CrashRoad(Node* layer, int type) : Element(layer), type(type), armature(setArmature("obj_6_roadcrash")) {}
    void update() override;

    State state = State::Idle;

private:
    int type;
    MyArmature* armature;
};

} // namespace game
