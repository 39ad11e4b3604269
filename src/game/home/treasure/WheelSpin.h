#pragma once

#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"

namespace game {

/// Spins the wheel: a run-up, a whirl of light that hides the disc, and a last turn that brings the prize to the top.
class WheelSpin {
public:
    WheelSpin(Node* panel, Node* disc);

    void start(int prizePosition);
    void startWithoutRunUp(int prizePosition);
    /// One frame; false once the wheel stands.
    bool step();

private:
    enum class Phase {
        RunUp = -1,
        WhirlAppears = 0,
        Whirling = 1,
        WhirlEnds = 2,
        LastTurn = 3,
        Slowing = 4,
        Standing = 5
    };

    void beginLastTurn();

    Node* disc;
    MyArmature* whirl;
    Phase phase = Phase::RunUp;
    int framesLeft = 0;
    int top = 0;
    int target = 0;
    int ticking = Globe::kNoSound;
};

} // namespace game
