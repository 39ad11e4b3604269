/*
 * Draws the disc of the prize wheel and moves extras between their offer rows and their positions
 * on it. Pictures and counts are children of the disc, so they turn with it. show() lays out a
 * wheel and hides veiled positions by opacity, which flyIn() and unveil() later fade in. A
 * flown-in extra is a separate picture in the flights layer, and the extras list remembers its row
 * so that flyBack() can return it. clear() hides the slots and drops the extras, until show() lays
 * out another wheel.
 */
#include "game/home/treasure/WheelFace.h"

#include "game/foundation/Fonts.h"
#include "game/home/treasure/DrawFiles.h"
#include "game/home/treasure/OfferList.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kPictureRadius = 150;
constexpr float kCountRadius = 80;
// Shared by flights and fades, so a count is fully visible just as its picture lands.
constexpr float kFlightSeconds = 0.5f;

Vec2 turnedAnticlockwise(Vec2 point, float degrees) {
    const float cos = std::cos(degrees * kPi / 180);
    const float sin = std::sin(degrees * kPi / 180);
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

} // namespace

WheelFace::WheelFace() : Sprite("treasureScene/ui/panBg.png"), flights(addNode(this, {.z = 2})) {
    for (int position = 0; position < std::ssize(slots); ++position) {
        auto& [picture, count] = slots[position];
        picture = addChild(make<Sprite>(), {.at = pointAt(position, kPictureRadius)});
        count = addLabel(this, fonts::wb27(), "", {.at = pointAt(position, kCountRadius), .scale = fonts::kCompact});
        // Each picture and count is tilted by the angle of its position, so its top points
        // outwards and it stands upright when that position is at the top.
        picture->setRotation(kDegreesApart * position);
        count->setRotation(kDegreesApart * position);
    }
}

void WheelFace::show(const PrizeWheel& wheel, std::span<const int> veiled) {
    for (int position = 0; position < std::ssize(slots); ++position) {
        const auto& [picture, count] = slots[position];
        const auto& item = wheel.itemAt(position);
        if (item) picture->setTexture(drawFiles::picture(*item));
        // Veiling uses opacity and emptiness uses visibility, so fading in a position without an
        // item still shows nothing. Setting the opacity here also undoes clear().
        const int opacity = std::ranges::count(veiled, position) ? 0 : kOpaque;
        picture->place({.opacity = opacity, .visible = item.has_value()});
        count->setOpacity(opacity);
    }
    showCounts(wheel);
}

void WheelFace::unveil(std::span<const int> positions) {
    for (const int position : positions) {
        slots[position].picture->runAction(fadeIn(kFlightSeconds));
        slots[position].count->runAction(fadeIn(kFlightSeconds));
    }
}

void WheelFace::showCounts(const PrizeWheel& wheel) {
    for (int position = 0; position < std::ssize(slots); ++position) {
        const auto& item = wheel.itemAt(position);
        slots[position].count->setText(item ? std::to_string(item->number) : "");
    }
}

void WheelFace::clear() {
    for (const auto& [picture, count] : slots) {
        picture->setOpacity(0);
        count->setOpacity(0);
    }
    flights->removeAllChildren();
    // The list holds plain pointers to the children just removed, so it has to be emptied along
    // with them.
    extras.clear();
}

// The picture gets the tilt of its target from the start, so it only has to move and grow.
void WheelFace::flyIn(const WheelItem& extra, int fromRow, int toPosition) {
    auto* picture = OfferList::addThumbnail(flights, extra, {.at = pointOfRow(fromRow)});
    picture->setRotation(kDegreesApart * toPosition);
    picture->runAction(spawn(scaleTo(kFlightSeconds, 1), moveTo(kFlightSeconds, pointAt(toPosition, kPictureRadius))));
    extras.push_back({picture, fromRow, toPosition});

    // The count is set here because buying an extra does not lead to a call of showCounts().
    slots[toPosition].count->setNumber(extra.number);
    slots[toPosition].count->runAction(fadeIn(kFlightSeconds));
}

void WheelFace::flyBack() {
    for (const auto& [picture, row, position] : extras) {
        slots[position].count->setOpacity(0);
        // The callback takes its own copy of the pointer, as picture refers into extras, which is
        // emptied before the flight ends.
        picture->runAction(sequence(spawn(scaleTo(kFlightSeconds, 0.5f), moveTo(kFlightSeconds, pointOfRow(row))),
                                    call([flown = picture] { flown->removeFromParent(); })));
    }
    extras.clear();
}

// Asks the flights layer and not the extras list, which is already empty while pictures fly back.
// Landed extras remain there without actions and do not count.
bool WheelFace::isAnyFlying() const {
    return std::ranges::any_of(flights->getChildren(), [](const auto& extra) { return extra->hasRunningActions(); });
}

// Positions run clockwise from the top. With 45 degrees between them, position 2 at radius 150
// turns (0, 150) by -90 degrees to (150, 0), right of the centre.
Vec2 WheelFace::pointAt(int position, float radius) const {
    return getCentre() + turnedAnticlockwise({0, radius}, -kDegreesApart * position);
}

// The disc rests wherever the last spin left it, so the row's place has to be turned back by as much.
Vec2 WheelFace::pointOfRow(int row) const {
    return getCentre() + turnedAnticlockwise(OfferList::thumbnailPlace(row) - getPosition(), getRotation());
}

} // namespace game
