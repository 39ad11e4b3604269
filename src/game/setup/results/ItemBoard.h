#pragma once

#include "engine/scene/Layer.h"
#include "game/foundation/Types.h"

namespace engine {
class Sprite;
}

namespace game {

class MyArmature;
class WonStone;

/// The second half of the level results: a circle of sockets that, once full of magic stones, reveals a costume.
class ItemBoard : public Layer {
public:
    static constexpr int kBoardCount = 4;
    static constexpr Vec2 kCentre{640, 300};

    /// The board starts shrunk to nothing, with `ownedStones` in its sockets.
    ItemBoard(int boardIndex, int ownedStones);

    bool isFull() const { return stones.size() >= sockets.size(); }
    /// Whether the stones, the flash and the opening circle have all come to rest.
    bool isStill() const;

    /// Takes stones from the front of `waiting` while there is room and flies them into their sockets.
    void takeStones(std::vector<WonStone*>& waiting);
    void bounceStones();
    void flash();
    void revealItem();
    void celebrate();

private:
    struct Socket {
        Node* frame;
        MyArmature* glint;
    };

    std::vector<Socket> sockets;
    std::vector<Node*> stones;
    MyArmature* base;
    Sprite* item;
    Node* flare;
    bool isRevealed = false;
};

} // namespace game
