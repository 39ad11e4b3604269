/*
 * Gives a HUD button its look for each frame and draws its cool-down as a dial with seconds.
 */
#include "game/run/hud/HudButton.h"

#include "engine/scene/Build.h"
#include "engine/scene/Button.h"
#include "game/foundation/Fonts.h"

#include <algorithm>

namespace game {

constexpr int kLightFrames = 10;

void HudButton::addDial(Vec2 centre, float scale) {
    dial = addProgress(button, "gameScene/ui/rushCd.png", ProgressTimer::Kind::RadialReversed,
                       {.at = centre, .scale = scale, .visible = false});
    seconds = addLabel(button, fonts::digits(0, {23, 32}), "", {.at = centre, .z = 1, .visible = false});
}

void HudButton::light() {
    lightFrames = kLightFrames;
}

void HudButton::update(bool isEnabled) {
    using enum Button::Look;
    // Dimmed wins over lit, yet the light goes on counting down underneath.
    button->setLook(!isEnabled ? Dimmed : lightFrames > 0 ? Lit : Normal);
    lightFrames = std::max(lightFrames - 1, 0);
}

// Needs addDial to have been called, since dial and seconds are null until then.
void HudButton::showCooldown(float frames, float fullFrames) {
    dial->setVisible(frames > 0);
    seconds->setVisible(frames > 0);
    if (frames <= 0) return;
    dial->setPercentage(frames / (fullFrames / 100));
    // Started seconds count in full: 90 frames show 2, 59 show 1. Zero never gets here, as it
    // would read 1.
    seconds->setNumber(static_cast<int>(frames / 60) + 1);
}

} // namespace game
