#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace game {

/// The board that tells of a ring's front button. When the ring turns, the old board slides away and a new one follows.
/// The screen owns the boards, which start transparent.
class BoardSwap {
public:
    /// The board on screen, or the one that is about to be.
    Node* current() const { return board; }

    /// Makes `next` the current board and slides the one before it, if any, away.
    void replaceBy(Node* next);
    /// Once the old board has gone, slides the new one in and says so.
    bool bringIn();

private:
    Node* board = nullptr;
    Node* leaving = nullptr;
};

} // namespace game
