#pragma once

namespace game {

/// Which of the twenty levels stand in the seven slots of the level ring: the front one and three to either side.
/// Levels are indices from 0.
class LevelWindow {
public:
    static constexpr int kSlotCount = 7;

    explicit LevelWindow(int centreLevel) : front(centreLevel) {}

    int centreLevel() const { return front; }
    int centreSlot() const { return front % kSlotCount; }
    /// Moves the front by one level, +1 or -1. The ring never turns past the first or the last level.
    void turn(int direction) { front += direction; }

    /// Wraps round at both ends.
    int levelIn(int slot) const;
    /// False for a slot whose level has wrapped round.
    bool isShown(int slot) const;

private:
    int unwrappedLevelIn(int slot) const;

    int front;
};

} // namespace game
