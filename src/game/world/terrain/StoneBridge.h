#pragma once

#include "game/world/Element.h"

namespace game {

class MyArmature;

/// The picture of one piece of a bridge. One kind of piece collapses ahead of the player, under a blinking arrow.
class StoneBridge final : public Element {
public:
    enum class State { Standing = 0, Collapsing = 1, Gone = 3 };

    /// `animation` picks the piece.
    StoneBridge(int animation, int z, Node* layer);
    void update() override;

    State state = State::Standing;

private:
    void startCollapse();
    void collapse();

    int animation;
    int layerZ;
    MyArmature* armature;
};

} // namespace game
