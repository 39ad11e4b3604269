/*
 * Builds a piece of scenery from the look of its kind and then runs whatever that kind does. The
 * constructor picks the layer and the visual; `update` joins the layer, steps the state and, while
 * idle, hands over to the behaviour of the kind. Movement is made by changing `baseX` and `baseY`,
 * the place in the map, which `followMap` combines with the scroll. Wind and earthquake triggers
 * act on flags in `RunWorld` that other pieces read, as the sprays do with the wind.
 */
#include "game/world/map/Hall.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"

#include <fmt/core.h>

#include <string_view>

namespace game {

namespace {

constexpr float kGoneX = -1400;
// Left out at each side of a picture: `setPicture` is given both margins together, and `getRect`
// moves the rect right by one.
constexpr float kPictureMargin = 25;
constexpr float kQuakeBeginX = 1300;
constexpr float kFireWakeX = 1350;
constexpr float kSplashLift[] = {38, 18, -20};

} // namespace

Hall::Hall(Node* mapLayer, HallKind kind) : Element(mapLayer), kind(kind) {
    const HallLook look = hallLook(kind, SelectMapScene::mapIndex);
    layerZ = look.z;
    // Depths in the foreground layer count from the player's, so a look with z `kPlayerZ + 4` ends
    // up there with z 4.
    if (layerZ > kPlayerZ) {
        layer = RunWorld::fgLayer;
        layerZ -= kPlayerZ;
    }
    buildVisual(look);
    // The splash is attached to `picture`, so the visual has to be built first.
    if (isWaterRock(kind)) addSplash();
}

void Hall::buildVisual(const HallLook& look) {
    const Placement corner{.anchor = anchor::kBottomLeft};
    const Size margins{2 * kPictureMargin, 0};
    switch (look.visual) {
    case HallVisual::None: break;
    case HallVisual::Picture: setPicture(addSprite(this, elementPicture(look.file), corner), margins); break;
    case HallVisual::MapMarker:
        setPicture(addSprite(this, fmt::format("gameScene/map/{}.png", look.file), corner), margins)->setVisible(false);
        break;
    case HallVisual::Armature:
        armature = setPicture(addElementArmature(this, look.file));
        // A falling fire stays still until `updateFire` starts it near the screen. The other
        // armatures loop from the start.
        if (kind != HallKind::FallingFire) armature->play(look.animation, true);
        break;
    case HallVisual::Particles:
        addParticles(this, fmt::format("gameScene/elements/{}.plist", look.file))
            ->setPositionType(ParticleSystem::PositionType::Relative);
        break;
    case HallVisual::Spray:
        // Picks one of two variants at random, by adding 1 or 2 to the file name.
        skeleton = setPicture(addElementSkeleton(this, fmt::format("{}{}", look.file, 1 + Globe::getRandom(2))));
        skeleton->setAnimation("Idle1", true);
        // Blends the two animations over 0.3 seconds in either direction, for the changes that
        // `updateSpray` makes with the wind.
        skeleton->setMix("Idle1", "Idle2", 0.3f);
        skeleton->setMix("Idle2", "Idle1", 0.3f);
        break;
    }
}

void Hall::addSplash() {
    // The rock's distance from the first one selects the lift: `WaterRock2` is 20 - 19 = 1, which
    // gives 18.
    const Vec2 lift{0, kSplashLift[static_cast<int>(kind) - static_cast<int>(HallKind::WaterRock1)]};
    armature = addEffectArmature(
        picture, "Tide", {.at = picture->getCentre() + lift, .z = 1, .anchor = anchor::kCentre, .visible = false});
}

void Hall::aimFireAt(Vec2 point, float chunkOrigin) {
    target = point;
    fireOrigin = chunkOrigin;
    // The fire starts twice as far to the right as it does up. With a height of 200 it begins 400
    // to the right, which takes 80 updates at 5 per update.
    const int height = 150 + Globe::getRandom(100);
    placeInMap(point + Vec2{2 * height, height});
}

void Hall::sink() {
    state = State::Sinking;
    showAndPlay(armature);
}

Rect Hall::getRect() const {
    return rect.movedBy(getPosition() + Vec2{kPictureMargin, 0});
}

void Hall::followMap(Vec2 offset) {
    // A fire is far away and drifts at a third of the scroll. Were that counted from the start of an endless run and
    // not from its own chunk, it would lag ever further behind its chunk, and fires would pile up unseen.
    if (kind == HallKind::FallingFire) offset.x = (offset.x + fireOrigin) / 3 - fireOrigin;
    // Only x is slowed. For a chunk that starts at 6000, a scroll of -5400 becomes 600 / 3 - 6000
    // = -5800. At -6000 both values agree, so the fire is then exactly in its place in the chunk.
    Element::followMap(offset);
}

void Hall::update() {
    if (joinLayerWhenNear(layerZ)) {
        if (kind == HallKind::WindBegin) Globe::playEffect("music/sfx_r_wind.ogg");
        if (kind == HallKind::WindBegin || kind == HallKind::WindEnd) RunWorld::isWind = kind == HallKind::WindBegin;
    }

    if (state == State::Idle) {
        updateIdle();
    } else if (state == State::Sinking && bobSpeed < 3) {
        // The speeds 0.5, 1, 1.5, 2, 2.5 and 3 lower the rock by 10.5 over six updates. The last
        // speed is kept, and the rise slows down from it.
        bobSpeed += 0.5f;
        baseY -= bobSpeed;
    } else if (state == State::Sinking) {
        state = State::Rising;
    } else if (state == State::Rising && bobSpeed > 2.7) {
        bobSpeed = static_cast<float>(bobSpeed - 0.1);
        baseY += bobSpeed;
    } else if (state == State::Rising) {
        // Without this reset the next dip would start at almost full speed and end after a single
        // step.
        bobSpeed = 0;
        state = State::Idle;
    }

    if (getPositionX() < kGoneX) state = State::Gone;
}

void Hall::updateIdle() {
    const float x = getPositionX();
    if (isWaterRock(kind)) {
        if (armature->isComplete()) armature->setVisible(false);
    } else if (isAttackSign(kind)) {
        // The bob moves the picture inside the hall, so it doesn't interfere with the hall's own
        // position, which follows the scroll.
        if (!picture->hasRunningActions()) picture->runAction(loop(moveTo(1, {0, 50}), moveTo(1, {0, -50})));
        baseX += kSignDrift;
    } else if (skeleton) {
        updateSpray();
    } else if (kind == HallKind::QuakeBegin && x < kQuakeBeginX && !RunWorld::isRoadCrash) {
        earthquakeSoundId = Globe::playEffect("music/sfx_r_earthquake.ogg", true);
        RunWorld::isRoadCrash = true;
    } else if (kind == HallKind::QuakeEnd && x < 0) {
        RunWorld::stopEarthquake();
    } else if (kind == HallKind::FallingFire && x < kFireWakeX) {
        updateFire();
    }
}

void Hall::updateSpray() {
    const std::string_view wanted = RunWorld::isWind ? "Idle2" : "Idle1";
    // The animation is set only when it changes, since setting it again would start it over in
    // each update.
    if (skeleton->getAnimationName() != wanted) skeleton->setAnimation(wanted, true);
}

void Hall::updateFire() {
    switch (fireState) {
    case FireState::Falling:
        armature->play(0, false);
        baseY = baseY > target.y ? baseY - 0.5f : target.y;
        // Checked before the step to the left, so the strike begins one update after the fire has
        // arrived.
        if (baseX <= target.x) fireState = FireState::Striking;
        baseX = baseX > target.x ? baseX - 5 : target.x;
        break;
    case FireState::Striking:
        armature->play(1, false);
        fireState = FireState::Burning;
        break;
    case FireState::Burning:
        if (armature->isComplete()) state = State::Gone;
        break;
    }
}

} // namespace game
