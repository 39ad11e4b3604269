#pragma once

#include "game/world/Element.h"

namespace game {

class MyArmature;

/// A road piece that forms as it comes into view, and dips when the player lands on the ground that it covers.
class Road final : public Element {
public:
    enum class State { Unseen = 0, Gone = 1, Idle = 2, Sinking = 3, Rebounding = 4 };

    explicit Road(Node* layer);
    void update() override;

    /// Its ground does not carry until it has formed.
    bool isAppearing() const;

    State state = State::Unseen;

private:
    MyArmature* armature;
    float sinkSpeed = 0;
};

} // namespace game
