/*
 * Lays out the rows of extras beside the wheel and keeps them in step with a `PrizeWheel`. Plates,
 * labels and gems are made once and reused, while the item pictures are replaced by each `show`.
 * `showChoices` only recolours and reprices, so it can follow a choice without rebuilding the
 * rows.
 */
#include "game/home/treasure/OfferList.h"

#include "game/foundation/Fonts.h"
#include "game/home/rules/DrawTexts.h"
#include "game/home/treasure/DrawFiles.h"
#include "game/widgets/Motions.h"

#include <fmt/core.h>

#include <utility>

namespace game {
namespace {

constexpr float kThumbnailWidth = 42.5f;
constexpr Color kChosenGrey{110, 110, 110};

/// The first and the last row have frames of their own, which follow the corners of the list.
struct FrameLook {
    std::string_view picture;
    // Added to the row's y, to fit this frame picture to its row.
    float rise;
};
constexpr FrameLook kFirstFrame{"treasureScene/ui/xuanzhong0.png", 2};
constexpr FrameLook kMiddleFrame{"treasureScene/ui/xuanzhong1.png", -1};
constexpr FrameLook kLastFrame{"treasureScene/ui/xuanzhong2.png", -4};

// Rows go downwards 48 apart: row 0 is at 399 and row 5 at 159.
float rowY(int row) {
    return 399 - 48.0f * row;
}

} // namespace

Sprite* OfferList::addThumbnail(Node* parent, const WheelItem& item, const Placement& placement) {
    auto* picture = addSprite(parent, drawFiles::picture(item), placement);
    // Scales by width and keeps the proportions: a picture 85 wide gets a scale of 0.5. One
    // without width is left alone, which avoids dividing by zero.
    if (picture->getWidth() > 0) picture->setScale(kThumbnailWidth / picture->getWidth());
    return picture;
}

Vec2 OfferList::thumbnailPlace(int row) {
    return {630, rowY(row)};
}

OfferList::OfferList(Node* panel)
    : panel(panel), frame(addSprite(panel, kFirstFrame.picture, {.z = 50, .visible = false})) {
    const auto [width, height] = frame->getContentSize();
    frame->runAction(glow());
    // The particles circle the frame's edge in 5 seconds. The four moves add up to zero, so the
    // loop does not drift.
    addParticles(frame, "talentScene/elements/xxmflz.plist", {.z = 1})
        ->runAction(
            loop(moveBy(2, {width, 0}), moveBy(0.5f, {0, height}), moveBy(2, {-width, 0}), moveBy(0.5f, {0, -height})));

    for (int i = 0; i < std::ssize(rows); ++i) {
        Row& row = rows[i];
        auto* plate = addSprite(panel, fmt::format("treasureScene/ui/nameTip{}.png", i % 2), {.at = {790, rowY(i)}});
        row.name = addLabel(plate, drawFiles::font(), "", {.at = plate->getCentre()});
        row.gem = addSprite(panel, "talentScene/elements/priceGem.png", {.at = {990, rowY(i)}, .scale = 0.8f});
        row.price = addLabel(row.gem, fonts::wb27(), "", {.at = row.gem->getCentre() + Vec2{10, 0}, .scale = 1.25f});
    }
}

void OfferList::show(const PrizeWheel& wheel) {
    // The old pictures go first, or the new ones would be stacked on them. A row without an item
    // keeps its plate but loses its name and gem.
    removePictures();
    for (int i = 0; i < std::ssize(rows); ++i) {
        const auto& item = wheel.offerAt(i);
        if (item) rows[i].picture = addThumbnail(panel, *item, {.at = thumbnailPlace(i)});
        rows[i].name->setText(item ? nameWithCount(*item) : "");
        rows[i].gem->setVisible(item.has_value());
    }
    // Comes last, so that the new pictures are coloured too.
    showChoices(wheel);
}

void OfferList::showChoices(const PrizeWheel& wheel) {
    for (int i = 0; i < std::ssize(rows); ++i) {
        const Row& row = rows[i];
        // White is set as well as grey, so a row recovers once its extra is no longer chosen.
        const Color color = wheel.isChosen(i) ? kChosenGrey : kWhite;
        if (row.picture) row.picture->setColor(color);
        for (Node* piece : std::initializer_list<Node*>{row.name, row.gem, row.price}) piece->setColor(color);
        row.price->setNumber(wheel.extraPrice());
    }
}

void OfferList::removePictures() {
    for (const Row& row : rows)
        if (row.picture) row.picture->removeFromParent();
}

void OfferList::select(std::optional<int> row) {
    // Stores the new row and compares it with the old one, so repeating a selection costs nothing.
    if (std::exchange(selected, row) == row) return;
    frame->setVisible(row.has_value());
    if (!row) return;
    const FrameLook& look = *row == 0 ? kFirstFrame : *row == std::ssize(rows) - 1 ? kLastFrame : kMiddleFrame;
    frame->setTexture(look.picture);
    // Row 0 puts the frame at 399 + 2 = 401, row 5 at 159 - 4 = 155.
    frame->setPosition(834, rowY(*row) + look.rise);
}

} // namespace game
