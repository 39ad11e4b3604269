/*
 * Drives a coin through its states, one step per `update`. Thrown waits for the picture's actions
 * to end and Bouncing for `bounce` to report rest; both then become Lying. TakingOff climbs to the
 * right with growing speed and turns into DriftingBack, which moves left until the coin is Gone.
 * The node's place on the map and the picture's offset from the node are separate: throws and
 * shakes move the picture, flights and bounces the base.
 */
#include "game/world/pickups/Crystal.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"
#include "game/world/effects/Shake.h"
#include "game/world/map/MyMap.h"
#include "game/world/player/Player.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace game {

namespace {

constexpr float kJoinX = 1300;
constexpr float kCakeX = 850;
constexpr float kBounceSpeedX = 13;
constexpr float kRingRadius = 100;
constexpr int kCakePicture = 3;
constexpr float kWorth[] = {1, 5, 8, 10, 1};
constexpr std::string_view kPictures[] = {"gameScene/elements/coin0.png", "gameScene/elements/coin1.png",
                                          "gameScene/elements/coin2.png", "gameScene/elements/coin3.png"};

} // namespace

Crystal::Crystal(CrystalType type, Node* layer) : Pickup(layer), type(type) {
    if (type == CrystalType::Flying) {
        setPicture(addElementArmature(this, "obj_flycrystal"))->play(0, true);
        rect = {};
    } else {
        // Cake is 4 but its picture is number 3, because the flying crystal before it has no
        // picture here: min(4, 3) = 3.
        const std::string_view file = kPictures[std::min(static_cast<int>(type), kCakePicture)];
        sprite = setPicture(addSprite(this, file, {.anchor = anchor::kBottomLeft}));
    }
}

Crystal* Crystal::drop(CrystalType type, Node* layer, Vec2 point) {
    Crystal* coin = RunWorld::crystalVector.add(make<Crystal>(type, layer));
    coin->placeOnScreen(point);
    return coin;
}

void Crystal::dropRing(Node* layer, Vec2 point, Vec2 centre) {
    // Ten steps of a tenth of a turn. At 50 the angle is pi, so the first coin lands at centre.y +
    // 100, the top of the ring.
    for (int hundredths = 50; hundredths < 150; hundredths += 10) {
        const double angle = hundredths * (2 * std::numbers::pi / 100);
        const Vec2 onRing{centre.x - kRingRadius * std::sin(angle), centre.y - kRingRadius * std::cos(angle)};
        drop(static_cast<CrystalType>(Globe::getRandom(2)), layer, point)->throwTo(onRing, 0.3f);
    }
}

void Crystal::throwTo(Vec2 offset, float seconds) {
    picture->runAction(easeSineIn(moveTo(seconds, offset)));
    state = State::Thrown;
}

void Crystal::fadeInAndGrow() {
    picture->place({.scale = 0.0f, .opacity = 0});
    picture->runAction(spawn(fadeIn(0.4f), sequence(scaleTo(0.3f, 1.3f), scaleTo(0.1f, 1))));
}

float Crystal::worth() const {
    return kWorth[static_cast<int>(type)];
}

void Crystal::update() {
    if (screenX() < kJoinX) joinLayerWhenNear(1);
    if (isMagnetShake) updateShake();
    // The exchange lets the check run in the first update alone; otherwise the coin would draw its
    // chance anew every frame.
    if (!std::exchange(isSkinChecked, true)) checkSkin();

    switch (state) {
    case State::Lying:
        if (screenX() < kGoneX) state = State::Gone;
        if (isCakeCoin && screenX() < kCakeX) turnIntoCake();
        break;
    // Taken lasts until the next update.
    case State::Taken: state = State::Gone; break;
    case State::TakingOff:
    case State::DriftingBack: updateFlight(); break;
    case State::Thrown:
        // An endless magnet shake counts as a running action, so a thrown coin that shakes stays
        // Thrown until the magnet ends.
        if (!picture->hasRunningActions()) state = State::Lying;
        break;
    case State::Bouncing:
        if (bounce(kBounceSpeedX)) state = State::Lying;
        break;
    case State::Gone: break;
    }
}

void Crystal::updateShake() {
    // Each frame adds a shake that starts where the last left the picture, so a pulled coin wanders as it trembles.
    if (RunWorld::player->isMagnetOn) {
        picture->runAction(repeatForever(Shake::create(0.5f, 4, 0)));
    } else {
        // While `isMagnetShake` stays set, every later frame without a magnet clears the picture's
        // actions, a throw or a growth included.
        picture->stopAllActions();
    }
}

void Crystal::checkSkin() {
    if (Globe::playerType != kDuoduo || !Player::playerSkillActive[kDuoduo][kPassiveSkill]) return;
    // Hits about half of the coins. The texture alone changes, so type and worth stay as they
    // were; the flying crystal has no sprite and is passed over.
    if (Globe::getRandom(100) % 2 == 0 && sprite)
        sprite->setTexture(kPictures[RunWorld::isNewcomerRun() ? 0 : kCakePicture]);
}

// Needs a sprite, so `isCakeCoin` must not be set on a flying crystal. Clearing that flag keeps
// the next frame from counting the same cake again.
void Crystal::turnIntoCake() {
    type = CrystalType::Cake;
    isCakeCoin = false;
    ++RunWorld::collectCake;
    sprite->setTexture(kPictures[kCakePicture]);
    sprite->setScale(0);
    sprite->runAction(sequence(easeSineIn(scaleTo(0.2f, 1.3f)), scaleTo(0.05f, 1)));
}

void Crystal::updateFlight() {
    if (state == State::DriftingBack) {
        if (--baseX < kGoneX) state = State::Gone;
        return;
    }
    // Speed grows by 0.2 a frame, and the coin goes three times as far right as up: 0.6 and 0.2 in
    // the first frame, 1.2 and 0.4 in the second.
    speed += 0.2f;
    baseX += 3 * speed;
    baseY += speed;
    if (baseX + RunWorld::mapUtils->offsetX > kEnterX) {
        // Bases are map coordinates, so the scroll is subtracted to put the coin at half the
        // screen's height.
        baseY = kScreenCentre.y - RunWorld::mapUtils->offsetY;
        state = State::DriftingBack;
    }
}

} // namespace game
