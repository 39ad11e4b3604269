/*
 * Maps ring slots to levels so that a level keeps its slot, its index modulo 7, while the ring
 * turns.
 */
#include "game/setup/rules/LevelWindow.h"

#include "game/foundation/Types.h"

namespace game {

int LevelWindow::unwrappedLevelIn(int slot) const {
    // With level 8 in front, in slot 1, slot 6 is 5 ahead; that is over 3, so it counts as 2
    // behind and holds level 6.
    const int ahead = (slot - centreSlot() + kSlotCount) % kSlotCount;
    return front + (ahead <= kSlotCount / 2 ? ahead : ahead - kSlotCount);
}

int LevelWindow::levelIn(int slot) const {
    return (unwrappedLevelIn(slot) + kLevelCount) % kLevelCount;
}

bool LevelWindow::isShown(int slot) const {
    return levelIn(slot) == unwrappedLevelIn(slot);
}

} // namespace game
