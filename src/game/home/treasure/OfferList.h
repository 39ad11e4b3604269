#pragma once

#include "engine/scene/Build.h"
#include "game/foundation/Types.h"
#include "game/home/rules/PrizeWheel.h"

namespace game {

/// The six extras on offer beside the wheel, and the frame round the selected one.
class OfferList {
public:
    /// Adds the item's picture at the size it has in a row.
    static Sprite* addThumbnail(Node* parent, const WheelItem& item, const Placement& placement);
    /// Where that picture stands on the panel.
    static Vec2 thumbnailPlace(int row);

    explicit OfferList(Node* panel);

    void show(const PrizeWheel& wheel);
    /// Shows the price, and greys the rows whose extra is on the wheel.
    void showChoices(const PrizeWheel& wheel);
    void removePictures();
    void select(std::optional<int> row);

private:
    struct Row {
        Weak<Sprite> picture;
        Label* name;
        Node* gem;
        Label* price;
    };

    Node* panel;
    std::array<Row, PrizeWheel::kOfferRows> rows;
    Sprite* frame;
    std::optional<int> selected;
};

} // namespace game
