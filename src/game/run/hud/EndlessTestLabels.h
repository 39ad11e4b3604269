#pragma once

#include "game/foundation/Types.h"

namespace engine {
class Label;
class Node;
} // namespace engine

namespace game {

/// An endless run's distance, speed and newest chunk in figures, for whoever tunes the chunks.
class EndlessTestLabels {
public:
    explicit EndlessTestLabels(Node* layer);

    void showMeter(int distance);
    void showSpeed(float speed);
    void showMapId(int chunk);

private:
    Label* testEndlessMeterInfoLabel;
    Label* testEndlessSpeedInfoLabel;
    Label* testEndlessMapIdInfoLabel;
};

} // namespace game
