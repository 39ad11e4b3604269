#pragma once

#include "game/foundation/Types.h"

namespace engine {
class Button;
class Label;
class ProgressTimer;
} // namespace engine

namespace game {

/// One of the HUD's three key reminders. It lights up when its key acts, and may carry a dial for its cool-down.
class HudButton {
public:
    explicit HudButton(Button* button) : button(button) {}

    void addDial(Vec2 centre, float scale);
    void light();
    void update(bool isEnabled = true);
    void showCooldown(float frames, float fullFrames);

private:
    Button* button;
    ProgressTimer* dial = nullptr;
    Label* seconds = nullptr;
    int lightFrames = 0;
};

} // namespace game
