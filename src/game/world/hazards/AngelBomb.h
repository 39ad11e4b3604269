#pragma once

#include "game/world/hazards/AngelLoad.h"

namespace engine {
class Node;
} // namespace engine

namespace game {

/// The demon's bomb. Its fuse burns down as it nears the player, and it goes off just in front of her.
class AngelBomb final : public AngelLoad {
public:
    explicit AngelBomb(Node* layer) : AngelLoad(layer, "obj_bomb", {20, 20}) {}
    void update() override;

    /// A blast hurts once, and only as it begins.
    bool isBlasting() const;

    bool hasHit = false;

private:
    void burnFuse();
};

} // namespace game
