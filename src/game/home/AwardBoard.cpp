/*
 * Builds the panel of one award cycle and moves it in and out. The constructor does all the
 * drawing and starts the entrance; afterwards the board only waits. Its owner calls `shrinkAway`
 * and asks `isMoving` until the panel has come to rest, then removes the screen.
 */
#include "game/home/AwardBoard.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/widgets/Motions.h"
#include "game/widgets/SelectionMarker.h"

#include <fmt/core.h>

namespace game {

AwardBoard::AwardBoard(const AwardCycle& awards, int loginDays, const Look& look)
    : dimming(addColorLayer(this, kBlack, {.opacity = 0, .name = "layerColor"})),
      panel(addSprite(this, "menuScene/dailyAwardBg.png", {.at = {640, 410}, .scale = 0, .name = "dailyAwardBg"})) {
    dimming->runAction(fadeTo(0.5f, 150));
    panel->runAction(popIn());

    // Cells before today's are ticked, today's gets the marker, and later ones stay plain.
    const int today = cellOfDay(loginDays);
    for (int i = 0; i < kAwardCycleDays; ++i) {
        Node* cell = addCell(i, awards[i], look.characterCell);
        addLabel(cell, fonts::wb(), fmt::format("第{}天", dayNumberOfCell(loginDays, i)), {.at = {80, 18}, .z = 10});
        if (i < today) addSprite(cell, "menuScene/gotTip.png", {.at = {80, 95}, .z = 11});
        if (i == today)
            cell->addChild(make<SelectionMarker>(1.0f, look.markerFolder),
                           {.at = cell->getCentre() + Vec2{0, 10}, .z = -1, .scale = 0.9f, .name = "indexSprite"});
    }
}

Node* AwardBoard::addCell(int cell, Reward award, std::string_view characterCell) {
    constexpr int kColumns = 4;
    // Four cells to a row, filled from the left: cell 5 is in column 1 of row 1, at x = 200 + 210
    // = 410 and y = 330 - 210 = 120.
    const Placement placement{.at = {200 + 210 * (cell % kColumns), 330 - 210 * (cell / kColumns)},
                              .z = 10,
                              .name = fmt::format("iconSprite{}", cell)};
    if (award.type == RewardType::UnlockCharacter) return addSprite(panel, characterCell, placement);

    // The picture is found by the number of the reward type, so renumbering `RewardType` would
    // show other icons.
    auto* icon = addSprite(panel, fmt::format("menuScene/icon{}.png", static_cast<int>(award.type)), placement);
    addLabel(icon, fonts::wb(), fmt::format("x{}", award.count), {.at = {80, 53}, .z = 10});
    return icon;
}

// Only starts the motions and returns at once. `isMoving` watches the panel alone, not the
// dimming.
void AwardBoard::shrinkAway() {
    dimming->runAction(fadeOut(0.5f));
    panel->runAction(popOut());
}

} // namespace game
