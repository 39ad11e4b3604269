#pragma once

#include "game/foundation/Types.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace game {

/// "3, 2, 1, go" after the pause panel.
class ResumeCountdown {
public:
    explicit ResumeCountdown(Node* parent);

    /// One frame. True when the count is over, and it is ready for the next time.
    bool step();

private:
    static constexpr int kFrames = 240;

    Sprite* downTimeSprite;
    int countdownFrames = kFrames;
};

} // namespace game
