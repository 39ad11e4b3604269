/*
 * Writes three red lines of figures on a layer, one above the other. The constructor creates them
 * empty and fills them at once with starting values; after that each show call replaces the text
 * of its own line.
 */
#include "game/run/hud/EndlessTestLabels.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/world/player/PlayerRules.h"

#include <fmt/core.h>

namespace game {

namespace {

constexpr int kPixelsPerMeter = 100;

// The bottom-left anchor keeps the start of the line in place as its figures get longer.
Label* addLine(Node* layer, float y) {
    return addLabel(layer, fonts::arial(20), "", {.at = {50, y}, .anchor = anchor::kBottomLeft, .color = kRed});
}

} // namespace

EndlessTestLabels::EndlessTestLabels(Node* layer)
    : testEndlessMeterInfoLabel(addLine(layer, 600)), testEndlessSpeedInfoLabel(addLine(layer, 570)),
      testEndlessMapIdInfoLabel(addLine(layer, 540)) {
    showMeter(0);
    showSpeed(PlayerRules::kStartSpeed);
    showMapId(0);
}

void EndlessTestLabels::showMeter(int distance) {
    // Integer division drops the unfinished metre: 1250 pixels read as 12.
    testEndlessMeterInfoLabel->setText(fmt::format("Meter:{}", distance / kPixelsPerMeter));
}

void EndlessTestLabels::showSpeed(float speed) {
    // The fraction is cut off, not rounded, so 9.8 reads as 9.
    testEndlessSpeedInfoLabel->setText(fmt::format("Speed:{}", static_cast<int>(speed)));
}

void EndlessTestLabels::showMapId(int chunk) {
    testEndlessMapIdInfoLabel->setText(fmt::format("MapId:{}", chunk));
}

} // namespace game
