/*
 * Carries a star from its place on the map to its slot on the HUD and records that the player owns
 * it. `take` starts the flight and sets the flag; from then on `followMap` ignores the scrolling,
 * so the flight alone moves the star. `update` closes both timed states when their actions have
 * run out: Taken becomes Arrived, and Thrown becomes OnMap, where the star can be taken.
 */
#include "game/world/pickups/Collection.h"

#include "engine/scene/Build.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/RunWorld.h"

#include <utility>

namespace game {

namespace {

constexpr float kGoneX = -200;

// Null for a star past the second or a level outside the table, so callers test the pointer before
// they use it.
bool* flagOf(int starIndex) {
    const int level = SelectMapScene::levelIndex;
    const bool hasFlag =
        starIndex < Collection::kStarsPerLevel && level >= 0 && level < std::ssize(SelectMapScene::collectNum);
    return hasFlag ? &SelectMapScene::collectNum[level][starIndex] : nullptr;
}

} // namespace

Collection::Collection() : Element(RunWorld::uiLayer) {
    setPicture(addSprite(this, "resultScene/star.png", {.anchor = anchor::kBottomLeft}));
    particle =
        addParticles(this, "resultScene/jiesuan_cao.plist", {.at = {20, 20}, .z = -1, .scale = 3.0f, .visible = false});
}

bool Collection::isCollected(int index) {
    const bool* flag = flagOf(index);
    return flag && *flag;
}

void Collection::setStarIndex(int index) {
    starIndex = index;
    if (state == State::OnMap && isCollected(index)) isAlreadyOwned = true;
    setAway(false);
}

void Collection::setAway(bool isAway) {
    setVisible(!isAway && !isAlreadyOwned);
}

void Collection::throwOut() {
    picture->runAction(easeSineIn(moveTo(0.5f, kThrow)));
    state = State::Thrown;
}

bool Collection::canBeTaken() const {
    // `update` copies the lightning's light to the picture, so a star left dark cannot be taken.
    return state == State::OnMap && picture->isVisible() && picture->getOpacity() > 0;
}

void Collection::take() {
    state = State::Taken;
    picture->stopAllActions();
    // After a throw the picture rests 500 to the right of its node. The node takes over that
    // distance, or the star would jump back when the picture returns to zero.
    if (picture->getPosition() != Vec2{}) setPosition(getPosition() + kThrow);
    picture->place({.at = {0, 0}, .opacity = kOpaque, .visible = true});
    if (bool* flag = flagOf(starIndex); flag && !std::exchange(*flag, true)) ++RunWorld::currentGotStar;

    // Worked out after the count has risen: the first star goes to x = 0 * 60 + 100 = 100, the
    // second to 160.
    const Vec2 slot{(RunWorld::currentGotStar - 1) * 60 + 100, 580};
    runAction(sequence(
        spawn(sequence(bezierTo(1, {1000, 700}, {1000, 100}, {500, 400}), moveTo(0.5f, slot)), scaleTo(1.5f, 0.8f)),
        easeIn(scaleTo(0.2f, 1.1f), 2), scaleTo(0.05f, 0.8f)));
}

void Collection::followMap(Vec2 offset) {
    if (state != State::Taken && state != State::Arrived) Element::followMap(offset);
}

void Collection::update() {
    joinLayerWhenNear(1);
    if (screenX() < kGoneX) state = State::OffScreen;
    particle->setVisible(state == State::Taken);

    // In the night storm a star shows only by the light of the near lightning.
    if (const Node* flash = RunWorld::nearLayerColor; flash && state == State::OnMap && getParent()) {
        picture->place({.opacity = flash->getOpacity(), .visible = flash->isVisible()});
    }
    if (state == State::Taken && !hasRunningActions()) state = State::Arrived;
    if (state == State::Thrown && !picture->hasRunningActions()) state = State::OnMap;
}

} // namespace game
