#pragma once

#include "game/world/Element.h"
#include "game/world/pickups/AwardType.h"

namespace game {

class MyArmature;

/// A spider that lets itself down into the player's way.
class Spider final : public Element {
public:
    enum class State { Waiting = 0, Dropping = 1, Hanging = 2, Gone = 3, Hit = 4 };

    Spider(Node* layer, AwardType awardType);

    void update() override;
    Rect getRect() const override;

    void defeat();

    State state = State::Waiting;
    const AwardType awardType;

private:
    MyArmature* armature;
};

} // namespace game
