/*
 * Plays out the end of a note. After `take`, the next `update` hides the picture, plays a burst
 * and sends a particle trail along a curve to `kCounter`. The note lives on until the trail is
 * down and the note itself is out of sight. The trail hangs in the game layer, not under the note,
 * so `discard` has to remove it separately.
 */
#include "game/world/pickups/Note.h"

#include "engine/scene/Build.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"
#include "game/world/map/MyMap.h"

#include <cmath>

namespace game {

namespace {

constexpr float kGoneX = -100;
constexpr Vec2 kCounter{530, 90};

ActionPtr swoop(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return easeIn(bezierTo(seconds, control1, control2, end), 2);
}

// The first two swoops count from the note, the last has fixed heights and ends at the counter.
// From {600, 300} the trail passes {1100, 550} and {1050, 350} before it reaches {530, 90}.
ActionPtr pathAhead(Vec2 from) {
    return sequence(swoop(0.5f, from + Vec2{200, 250}, from + Vec2{450, 300}, from + Vec2{500, 250}),
                    swoop(0.5f, from + Vec2{520, 220}, from + Vec2{530, 200}, from + Vec2{450, 50}),
                    swoop(0.5f, {from.x + 340, 130}, {from.x + 120, 110}, kCounter));
}

ActionPtr pathBehind(Vec2 from) {
    return sequence(swoop(0.5f, from + Vec2{-10, 100}, from + Vec2{-30, 140}, from + Vec2{-130, 160}),
                    swoop(0.5f, from + Vec2{-200, 150}, from + Vec2{-220, 110}, from + Vec2{-190, 30}),
                    swoop(1, {from.x - 150, 220}, {from.x - 30, 150}, kCounter));
}

} // namespace

Note::Note(int type, Node* layer) : Element(layer) {
    setArmature("obj_note")->play(type, true);
}

void Note::take() {
    state = State::Taken;
}

void Note::update() {
    joinLayerWhenNear(2);
    if (state == State::Lying && screenX() < kGoneX) state = State::Gone;
    if (state != State::Taken) return;

    // The trail also marks that the burst has been played, so `collectNote` rises once per note.
    if (!trail) startTrail();
    const bool isOutOfSight = screenX() < kGoneX || getPositionY() < kCounter.y;
    // The path ends at y = 90, so anything below 91 counts as arrived.
    if (trail->getPositionY() < kCounter.y + 1 && isOutOfSight) state = State::Gone;
}

void Note::startTrail() {
    ++RunWorld::collectNote;
    picture->setVisible(false);
    addElementArmature(this, "yingfubaozha", {.anchor = anchor::kBottomLeft})->play(0, false);

    const Vec2 from = getPosition();
    trail = addParticles(RunWorld::gameLayer, "gameScene/elements/yingfubaozhatuowei.plist",
                         {.at = from, .z = kPlayerZ + 1});
    trail->setDuration(ParticleSystem::kEndless);
    // Free sparks stay where they were emitted, so the moving emitter draws a tail behind it.
    trail->setPositionType(ParticleSystem::PositionType::Free);
    const bool isLow = std::abs(from.y + RunWorld::mapUtils->offsetY - kCounter.y) < 20;
    trail->runAction(isLow ? pathAhead(from) : pathBehind(from));
}

void Note::discard() {
    if (trail) trail->removeFromParent();
    Element::discard();
}

void Note::runFadeAction() {
    const float y = getPositionY();
    // The curve's control points lie up to 200 below the note: at y = 300 they are at 100 and 120.
    // Under 200 they could drop below zero, and the note goes straight.
    runAction(y < 200 ? moveTo(1, kCounter) : swoop(1, {660, y - 200}, {460, y - 180}, {550, 0}));
}

} // namespace game
