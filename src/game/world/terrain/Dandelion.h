#pragma once

#include "game/world/Element.h"
#include "game/world/pickups/AwardType.h"

namespace game {

class MyArmature;

/// A seed puff that floats up and back, and bursts into its award. Only its very centre can be touched.
class Dandelion final : public Element {
public:
    enum class State { Drifting = 0, Bursting = 1, Gone = 3 };

    static constexpr Vec2 kDrift{-2, 2};

    Dandelion(Node* layer, AwardType awardType);
    void update() override;

    void burst();

    State state = State::Drifting;
    const AwardType awardType;

private:
    MyArmature* armature;
};

} // namespace game
