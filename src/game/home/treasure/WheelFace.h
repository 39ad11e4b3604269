#pragma once

#include "engine/scene/Build.h"
#include "game/foundation/Types.h"
#include "game/home/rules/PrizeWheel.h"

namespace game {

/// The disc of the prize wheel: a picture and a count at each position, and the extras that fly to and from it.
class WheelFace : public Sprite {
public:
    static constexpr float kDegreesApart = 360.0f / PrizeWheel::kPositions;

    WheelFace();

    /// Lays out the items. Those at the `veiled` positions are not seen yet.
    void show(const PrizeWheel& wheel, std::span<const int> veiled);
    void unveil(std::span<const int> positions);
    void showCounts(const PrizeWheel& wheel);
    void clear();

    void flyIn(const WheelItem& extra, int fromRow, int toPosition);
    /// Sends every extra back to its row, where it vanishes.
    void flyBack();
    bool isAnyFlying() const;

private:
    struct Slot {
        Sprite* picture;
        Label* count;
    };
    struct Extra {
        Sprite* picture;
        int row;
        int position;
    };

    Vec2 pointAt(int position, float radius) const;
    Vec2 pointOfRow(int row) const;

    std::array<Slot, PrizeWheel::kPositions> slots;
    Node* flights;
    std::vector<Extra> extras;
};

} // namespace game
