#pragma once

#include "game/world/hazards/AngelLoad.h"

namespace engine {
class Node;
} // namespace engine

namespace game {

/// The angel's chest. It breaks open on the ground, into a ring of coins or a magnet.
class AngelChest final : public AngelLoad {
public:
    explicit AngelChest(Node* layer) : AngelLoad(layer, "obj_treasure") {}
    void update() override;

private:
    void scatter();
};

} // namespace game
