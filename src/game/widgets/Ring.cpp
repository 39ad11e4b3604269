/*
 * Turns buttons round an ellipse by giving each slot a present angle and a target. Adding fills
 * the slots in order, turning changes `frontSlot` and the targets, and `step` moves the angles
 * towards them and stands the buttons accordingly. Flights and size changes run as actions on the
 * buttons instead, so `step` has to leave a flying button alone. Add exactly as many buttons as
 * there are scales before flying or turning, because those loops count by the scales.
 */
#include "game/widgets/Ring.h"

#include "engine/actions/Actions.h"
#include "game/foundation/Globe.h"
#include "game/home/MainScene.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Thirty whole turns plus about 1.70, or some 98 degrees, so the long radius lies nearly level:
// radii of 130 and 400 reach about 397 sideways and 139 up and down.
constexpr float kTilt = 190.2f; // radians
constexpr float kHop = 30;      // a flight passes this far above the resting place

/// Buttons fade with distance.
int opacityAt(float scale) {
    return scale > 0.7f ? kOpaque : static_cast<int>(scale * kOpaque);
}

} // namespace

Ring::Ring(Style style, int frontSlot) : style(std::move(style)), frontSlot(frontSlot) {}

float Ring::spacing() const {
    return MainScene::roundFrame / size();
}

float Ring::anglePerFrame() const {
    return spacing() / MainScene::roundMoveSpeed * style.pace;
}

// Place -1 is allowed: it lies one spacing before the front, a whole lap away from the last place.
float Ring::angleOfPlace(int place) const {
    return MainScene::roundStartFrame + style.startAngleOffset + place * spacing();
}

void Ring::stand(const Slot& slot) const {
    const float across = style.radii.x * std::cos(slot.angle);
    const float along = style.radii.y * std::sin(slot.angle);
    const Vec2 centre = style.centre - Vec2{0, isLanded ? 0 : style.rise};
    slot.button->setPosition(centre + Vec2{across * std::cos(kTilt) - along * std::sin(kTilt),
                                           across * std::sin(kTilt) + along * std::cos(kTilt)});
    // Larger buttons are drawn in front: with an offset of -2, scale 1 gives z 8 and scale 0.5
    // gives z 3.
    slot.button->setZOrder(static_cast<int>(slot.button->getScale() * 10 + style.zOffset));
}

void Ring::add(Node* button) {
    const int place = placeOf(static_cast<int>(slots.size()));
    // The scale must be set before `stand`, which derives the z from it.
    button->place({.anchor = anchor::kBottom, .scale = style.scales[place], .opacity = 0, .cascade = true});
    stand(slots.emplace_back(Slot{button, angleOfPlace(place), angleOfPlace(place)}));
}

void Ring::stack() {
    for (Slot& slot : slots) {
        // The target is left alone, and that difference is what makes `step` fan the buttons out.
        slot.angle = angleOfPlace(0);
        stand(slot);
    }
}

void Ring::foldAway() {
    isFolding = true;
    for (Slot& slot : slots) slot.target = angleOfPlace(0);
}

void Ring::flyIn(const Flight& flight) {
    for (int i = 0; i < size(); ++i) {
        const Vec2 from = button(i)->getPosition();
        const int opacity = opacityAt(button(i)->getScale());
        const float up = flight.firstSeconds;
        const float down = flight.secondSeconds;
        button(i)->runAction(
            sequence(delay(flight.delay(i)),
                     easeIn(spawn(fadeTo(up, opacity / 2), moveTo(up, from + Vec2{0, style.rise + kHop})), 2),
                     spawn(moveTo(down, from + Vec2{0, style.rise}), fadeTo(down, opacity))));
    }
}

void Ring::flyOut(const Flight& flight) {
    for (int i = 0; i < size(); ++i) {
        const Vec2 from = button(i)->getPosition();
        const float up = flight.firstSeconds;
        const float down = flight.secondSeconds;
        button(i)->runAction(sequence(delay(flight.delay(i)),
                                      easeIn(spawn(fadeTo(up, 120), moveTo(up, from + Vec2{0, kHop})), 2),
                                      spawn(moveTo(down, from - Vec2{0, 100}), fadeOut(down))));
    }
}

bool Ring::isAnimating() const {
    return std::ranges::any_of(slots, [](const Slot& slot) { return slot.button->hasRunningActions(); });
}

// The slot that crosses between the front and the last place goes by the place before the front, the short way.

void Ring::turnRight() {
    Slot& leaving = slots[frontSlot];
    frontSlot = (frontSlot + 1) % size();
    // In a ring of five, the leaving slot would be aimed at place 4, all the way round; the next
    // line overrides that with place -1, one step away.
    aimAtPlaces();
    leaving.target = angleOfPlace(-1);
    resizeWhileTurning();
}

void Ring::turnLeft() {
    frontSlot = (frontSlot + size() - 1) % size();
    aimAtPlaces();
    // Coming from the last place, the new front slot is moved to its twin before the front,
    // leaving one step to travel.
    slots[frontSlot].angle = angleOfPlace(-1);
    resizeWhileTurning();
}

void Ring::aimAtPlaces() {
    for (int i = 0; i < size(); ++i) {
        // Turned again before it has come to rest, the ring has a slot that is still crossing.
        if (slots[i].target < angleOfPlace(0)) slots[i].angle += MainScene::roundFrame;
        slots[i].target = angleOfPlace(placeOf(i));
    }
}

void Ring::resizeWhileTurning() {
    for (int i = 0; i < size(); ++i) {
        const float frames = std::abs(slots[i].target - slots[i].angle) / anglePerFrame();
        button(i)->stopAllActions();
        // Timed to end with the turn: 30 frames at 60 a second make 0.5 seconds. Angles and
        // targets must therefore be final by now.
        button(i)->runAction(scaleTo(frames / Globe::currentFrame, style.scales[placeOf(i)]));
    }
}

bool Ring::step() {
    const float stride = anglePerFrame();
    bool isAtRest = true;
    for (Slot& slot : slots) {
        // A skipped slot does not clear `isAtRest`, so the ring can report rest during a flight;
        // `isAnimating` tells the two apart.
        if (slot.angle == slot.target && slot.button->hasRunningActions()) continue; // let it finish flying in
        if (std::abs(slot.target - slot.angle) > stride) {
            slot.angle += std::copysign(stride, slot.target - slot.angle);
            isAtRest = false;
        } else {
            slot.angle = slot.target;
        }
        stand(slot);
        slot.button->setOpacity(opacityAt(slot.button->getScale()));
    }
    // At rest, a slot parked at place -1 is renumbered to the last place. While folding this is
    // skipped, since it would spread the stacked buttons again.
    if (isAtRest && !isFolding) {
        aimAtPlaces();
        for (Slot& slot : slots) slot.angle = slot.target;
    }
    return isAtRest;
}

std::function<float(int)> Ring::inTurn(float seconds) {
    return [seconds](int slot) { return slot * seconds; };
}

std::function<float(int)> Ring::bothWays(float seconds) {
    // Slot 5 waits min(5, 2) = 2 times `seconds`, the same as slot 2.
    return [seconds](int slot) { return std::min(slot, 7 - slot) * seconds; };
}

} // namespace game
