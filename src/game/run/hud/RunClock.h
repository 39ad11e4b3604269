#pragma once

#include "game/foundation/Types.h"

namespace engine {
class Label;
class Node;
class ProgressTimer;
} // namespace engine

namespace game {

/// The clock of a timed level. Coins fill a bar under it, and a full bar winds it up by another period.
class RunClock {
public:
    RunClock(Node* layer, int levelIndex);

    static int timeLimitSeconds(int levelIndex);

    void addScore(float gain) { timeModeScore += gain; }
    /// One frame. False once the time is up.
    bool tick();
    void stopTicking();

    int clockMs;

private:
    void refill();
    void show();

    Node* layer;
    int periodMs;
    float timeModeScore = 0;
    int clockTickSoundId = 0;
    bool isClockTicking = false;
    Label* timeModeClockLabel;
    ProgressTimer* timeModeScoreBar;
};

} // namespace game
