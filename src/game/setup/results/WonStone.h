#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace game {

/// A magic stone won in this run, on its way from the score board to the item board.
class WonStone : public Node {
public:
    /// Its size on the dial, and on the item board.
    static constexpr float kDialScale = 2.3f;
    static constexpr float kBoardScale = 1.5f;

    /// `restScale` is its size where it first appears.
    explicit WonStone(float restScale);

    /// The score stone's entrance: it spins down onto the dial from above.
    void dropIn();
    void bounceAfter(float seconds);
    void flyToCentre(Vec2 centre);
    void flyToSlot(Vec2 slot, float afterSeconds);
    void hideSpark() { spark->setVisible(false); }

private:
    float restScale;
    Node* spark;
};

} // namespace game
