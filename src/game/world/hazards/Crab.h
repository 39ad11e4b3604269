#pragma once

#include "game/world/Element.h"
#include "game/world/pickups/AwardType.h"

namespace engine {
class Sprite;
} // namespace engine

namespace game {

class MyArmature;

/// A hermit crab. It walks towards the player, and stops on the screen to wait if it carries an award.
class Crab final : public Element {
public:
    enum class State { Waiting = 0, Walking = 1, WalkingIn = 2, Hit = 3, Standing = 4, Gone = 5 };

    static constexpr float kSpeed = 2;

    explicit Crab(Node* layer);
    void update() override;

    void defeat();
    /// The screen x at which a crab that is walking in will stand.
    float stopX() const { return kScreenSize.width - stopDistance; }

    State state = State::Waiting;
    AwardType awardType;

private:
    void wake();

    MyArmature* armature;
    Sprite* shadow;
    float stopDistance = 0;
};

} // namespace game
