/*
 * Keeps a glowing marker with an orbiting sparkle, and ties it to a `Ring`: a screen adds it
 * hidden, calls `landRing` until the ring has arrived, and then `stepRing` each frame.
 */
#include "game/widgets/SelectionMarker.h"

#include "engine/scene/Build.h"
#include "game/widgets/Motions.h"
#include "game/widgets/Ring.h"

#include <fmt/core.h>

#include <cmath>

namespace game {

SelectionMarker::SelectionMarker(float glowSeconds, std::string_view folder)
    : Sprite(fmt::format("{}/index.png", folder)),
      sparkle(addParticles(this, fmt::format("{}/xuanzhongxiaoguo.plist", folder), {.z = 1})) {
    runAction(glow(glowSeconds));
    setAnimated(true);
}

void SelectionMarker::animate(float seconds) {
    constexpr float kRadiansPerSecond = 5;
    constexpr float kInset = 15;

    // A positive degree count advances by frames, so 6 laps in 60 frames; otherwise time drives
    // it, at about 1.26 seconds a lap.
    if (orbitDegreesPerFrame > 0) {
        orbitDegrees = (orbitDegrees + orbitDegreesPerFrame) % 360;
        orbitAngle = toRadians(static_cast<float>(orbitDegrees));
    } else {
        orbitAngle = std::fmod(orbitAngle + kRadiansPerSecond * seconds, 2 * kPi);
    }
    const Vec2 centre = getCentre();
    sparkle->setPosition(centre.x - 3 + (centre.x - kInset) * std::cos(orbitAngle),
                         centre.y + (centre.y - kInset) * std::sin(orbitAngle));
}

void SelectionMarker::burstAway() {
    leaveWith(burst());
}

void SelectionMarker::fadeAway() {
    leaveWith(fadeOut(1));
}

void SelectionMarker::leaveWith(ActionPtr action) {
    showSparkle(false);
    stopAllActions();
    // The endless glow may have stopped at any opacity, so it is reset before the leaving action
    // starts.
    setOpacity(kOpaque);
    runAction(std::move(action));
}

SelectionMarker* addRingMarker(Node* screen) {
    auto* marker =
        screen->addChild(make<SelectionMarker>(), {.at = SelectionMarker::kRingFront, .z = 5, .visible = false});
    marker->showSparkle(false);
    return marker;
}

bool landRing(Ring& ring, SelectionMarker* marker) {
    // Only slot 0 is tested, so others may still be flying; `step` leaves those alone. Start the
    // flight first, or the ring lands at once.
    if (ring.button(0)->hasRunningActions()) return false;
    ring.land();
    marker->showSparkle(true);
    return true;
}

bool stepRing(Ring& ring, SelectionMarker* marker) {
    const bool isAtRest = ring.step();
    marker->setVisible(isAtRest);
    return isAtRest;
}

} // namespace game
