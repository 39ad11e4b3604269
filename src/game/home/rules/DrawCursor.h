#pragma once

#include <optional>

namespace game {

class PrizeWheel;

enum class DrawButton { Draw = 0, Refresh = 1, Return = 2 };

/// What is selected on the treasure draw: a row of the offer, or one of the buttons above it.
/// It passes over the rows that hold nothing to buy.
class DrawCursor {
public:
    std::optional<int> row() const { return offerRow; }
    std::optional<DrawButton> button() const { return offerRow ? std::nullopt : std::optional(lastButton); }

    void up(const PrizeWheel& wheel);
    void down(const PrizeWheel& wheel);
    /// By -1 or +1, among the buttons only.
    void sideways(int step);
    /// On to the next row on offer, going round; to the buttons if there is none.
    void advance(const PrizeWheel& wheel);

private:
    std::optional<int> offerRow = 0;
    DrawButton lastButton = DrawButton::Draw;
};

} // namespace game
