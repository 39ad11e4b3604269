/*
 * Drives the flight from start to landing with two per-frame updates that share isTransformed,
 * transformFrames and transformStep. enterTransform() only starts the rise; updateTransform()
 * waits for that move to end and lets beginFlight() set the timer. updateTransformTime() counts it
 * down and, once it is spent and the tiles allow, clears isTransformed. updateTransform() takes
 * the cleared flag as its cue to run endTransform() and pass her on to the jump stage.
 */
#include "game/world/player/Player.h"

#include "engine/actions/Actions.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Layer.h"
#include "game/world/RunWorld.h"
#include "game/world/boss/Boss.h"
#include "game/world/boss/Bullet.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectId.h"
#include "game/world/map/MapTile.h"

#include <algorithm>

// The transform: she rises to the middle of the screen and flies at double speed, with a magnet, until there is ground
// to come down on. The short one that an attack sign starts turns a beam on the boss.

namespace game {

namespace {

constexpr Vec2 kFlightPoint{450, 300};
constexpr int kFlightFrames = 360;
constexpr int kBeamFrames = 90;
constexpr float kBeamDamage = 0.56f;
constexpr float kZoomStep = 0.005f;
constexpr float kMostZoom = 1.5f;
constexpr float kZoomDrop = 2;
/// An endless run's sprint lasts at least this far.
constexpr int kSprintDistance = 9999;

// Touching a tile that is not solid rules the landing out at once. Otherwise a non-deadly tile
// that she does not touch must begin at least 50 ahead, with its top more than 20 below her: at x
// 450 and y 300, a left edge from 500 on and a top under 280.
bool canComeDown(const Player& player) {
    bool hasGroundAhead = false;
    for (const MapTile& tile : RunWorld::tileVector) {
        if (tile.rect.intersects(player.getRect())) {
            if (tile.type != MapTileType::Solid) return false;
        } else if (!tile.isDeadly() && tile.rect.x - player.x >= 50 && player.y > tile.rect.top() + 20) {
            hasGroundAhead = true;
        }
    }
    return hasGroundAhead && (!RunWorld::isEndless() || RunWorld::runingDistance > kSprintDistance);
}

void fireBeam(Node* layer, Vec2 from) {
    Bullet::fire(BulletKind::Beam, layer, from);
    if (RunWorld::boss) RunWorld::boss->wear(RunWorld::createEffect(EffectId::BeamHit));
}

const Bullet* liveBeam() {
    for (const Bullet* bullet : RunWorld::bulletVector) {
        // Relies on the order of Bullet::State: a beam is live while its state sorts before Hit.
        if (bullet->kind == BulletKind::Beam && bullet->state < Bullet::State::Hit) return bullet;
    }
    return nullptr;
}

} // namespace

void Player::enterTransform() {
    animate("5_fly", true);
    skeleton->runAction(moveTo(0.2f, kFlightPoint));
    if (wear(transformEffect)) transformEffect->play(0, true);
}

void Player::updateTransformTime() {
    // Setting one frame anew on each call keeps the countdown from running out, so a revive flight
    // lasts as long as its flag is set.
    if (isTipRevived || isItemRevived) transformFrames = 1;
    if (transformFrames > 0) {
        stage = PlayerStage::Transform;
        --transformFrames;
        speed = 2 * baseSpeed;
        return;
    }
    if (hasSkill(kRegenSkill)) isRegenOn = true;
    if (!canComeDown(*this)) return;
    speed = baseSpeed;
    isTransformed = false;
}

void Player::updateTransform() {
    setXY(skeleton->getPositionX(), skeleton->getPositionY());
    isDashing = false;
    if (transformStep == TransformStep::Rising) {
        if (!skeleton->hasRunningActions()) beginFlight();
        return;
    }
    isBossTransform ? aimBeam() : zoom();
    if (isTransformed) return;

    endTransform();
    jumpCount = 0;
    fallSpeed = 0;
    isAfterTransform = true;
    setStage(PlayerStage::Jump);
}

void Player::beginFlight() {
    transformStep = TransformStep::Flying;
    isTransformed = isSpeedUp = true;
    transformFrames = isBossTransform ? kBeamFrames : kFlightFrames;
    startMagnet(transformFrames);
    if (!isBossTransform) return;

    // The targets are fixed here, 100 either side of the present height: from y 300 she swings
    // between 400 and 200.
    skeleton->runAction(loop(moveTo(0.75f, {x, y + 100}), moveTo(0.75f, {x, y - 100})));
    fireBeam(layer, getXY());
}

// From 1 the scale takes about 100 frames to reach 1.5 while she sinks 2 a frame; then it shrinks
// while she climbs, and the cycle starts over. The last step sets exactly 1, so rounding does not
// build up in the scale.
void Player::zoom() {
    if (scaleStage == ScaleStage::ZoomingIn && transScale < kMostZoom) {
        transScale += kZoomStep;
        setXY(x, y - kZoomDrop);
    } else if (scaleStage == ScaleStage::ZoomingIn) {
        scaleStage = ScaleStage::ZoomingOut;
    } else if (transScale - kZoomStep > 1) {
        transScale -= kZoomStep;
        setXY(x, y + kZoomDrop);
    } else {
        transScale = 1;
        scaleStage = ScaleStage::ZoomingIn;
    }
    // The coins are on the foreground layer, and must stay where the ground is drawn.
    layer->setScale(std::min(transScale, kMostZoom));
    RunWorld::fgLayer->setScale(layer->getScale());
}

void Player::aimBeam() {
    // This is the damage of one frame: 90 frames pass 50.4 to the boss, and more if she has to
    // wait for ground.
    if (RunWorld::boss) RunWorld::boss->hurt(kBeamDamage);
    const Bullet* beam = liveBeam();
    if (!beam) return fireBeam(layer, getXY()); // she took the sign in the middle of an ordinary transform
    for (Effect* effect : RunWorld::effectVector) {
        if (effect->id == EffectId::BeamHit) effect->setRotation(-beam->angle);
    }
}

void Player::endTransform() {
    audio::stopEffect(transformSoundId);
    transformEffect->removeFromParent();
    // The boss swing loops without end, and the next rise counts as finished only when the
    // skeleton has no actions left.
    skeleton->stopAllActions();
    transScale = 1;
    transformStep = TransformStep::Rising;
    scaleStage = ScaleStage::ZoomingIn;
    isBossTransform = false;
    layer->place({.at = {0, 0}, .scale = 1.0f});
    RunWorld::fgLayer->setScale(1);

    for (Bullet* bullet : RunWorld::bulletVector) {
        if (bullet->kind == BulletKind::Beam) bullet->endBeam();
    }
    for (Effect* effect : RunWorld::effectVector) {
        if (effect->id == EffectId::BeamHit) effect->state = Effect::State::Gone;
    }
}

} // namespace game
