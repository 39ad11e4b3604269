/*
 * Moves the projectiles of both sides in a boss fight. fire() puts a bullet in
 * RunWorld::bulletVector, its first update() starts it, and later ones call fly(), which branches
 * on the kind, until the state becomes Gone. Homing and wolf shots are carried by actions on the
 * picture, the viper's shot is stepped frame by frame, and the beam and the ray go through
 * opening, holding and closing animations. Values such as angle and delaySteps have to be set
 * between fire() and the first update().
 */
#include "game/world/boss/Bullet.h"

#include "engine/render/Texture.h"
#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"
#include "game/world/boss/Boss.h"
#include "game/world/player/Player.h"

#include <cmath>
#include <string_view>

namespace game {

namespace {

constexpr float kGoneEdge = -50;
constexpr int kMarkerCount = 20;
constexpr float kMarkerSpacing = 80;
constexpr float kMarkerScale = 0.7f;

// Indexed by BulletKind, so the rows must keep that enum's order.
constexpr struct {
    std::string_view armature;
    Vec2 anchor;
    Vec2 position;
} kLooks[] = {
    {"effect_attack_1", anchor::kCentre},      {"effect_attack_2", anchor::kLeft, {80, 0}},
    {"effect_boss1_bailang", anchor::kCentre}, {"effect_boss_dushe", anchor::kCentre},
    {"effect_boss3_jixian", anchor::kRight},
};

/// What the player's attacks fly at. A map may have attack signs and no boss: they then go off the screen's right.
Vec2 targetPoint() {
    return RunWorld::boss ? RunWorld::boss->muzzle() : Vec2{kEnterX, kScreenCentre.y};
}

} // namespace

// The first rise goes 16, 32, up to 96 in six steps. The next call only flips the direction, and
// then the angle falls by 8 a step to -96 and climbs back to 96 at the same pace. The move follows
// the angle: (-10, 0) at 0 degrees, (0, 5) at 90 and (0, -5) at -90.
Vec2 SweepMotion::step() {
    if (!isTurningDown && rotation <= 90) {
        rotation += isFirstTurn ? 16 : 8;
    } else if (isTurningDown && rotation >= -90) {
        rotation -= 8;
    } else {
        isFirstTurn = false;
        isTurningDown = !isTurningDown;
    }
    const float heading = toRadians(-rotation);
    return {-std::cos(heading) * 10, -std::sin(heading) * 5};
}

Bullet* Bullet::fire(BulletKind kind, Node* layer, Vec2 point) {
    Bullet* bullet = RunWorld::bulletVector.add(make<Bullet>(kind, layer));
    bullet->setPosition(point);
    return bullet;
}

// Returns 20 boxes centred on points 80 apart, the last 1520 from the start. The negative stride
// runs to the left, and upwards for a positive angle: 30 degrees gives steps of about (-69, 40).
// If the texture fails to load, the boxes have no size.
std::vector<Rect> Bullet::rayMarkers(float angle) {
    const Ref<Texture> sign = textures::load(elementPicture("obj_attack_2"));
    const Vec2 half = sign ? sign->getSize().centre() * kMarkerScale : Vec2{};
    const Vec2 stride = Vec2{std::cos(toRadians(-angle)), std::sin(toRadians(-angle))} * -kMarkerSpacing;
    std::vector<Rect> rects;
    for (int i = 0; i < kMarkerCount; ++i) {
        rects.emplace_back(stride * static_cast<float>(i) - half, Size{2 * half.x, 2 * half.y});
    }
    return rects;
}

Bullet::Bullet(BulletKind kind, Node* layer) : Element(layer), kind(kind), holder(addNode(this)) {
    const auto& look = kLooks[static_cast<int>(kind)];
    armature =
        setPicture(addArmatureFrom(holder, "bullet", look.armature, {.at = look.position, .anchor = look.anchor}));
    // The beam and the ray play their opening once, because isComplete() is what moves them on to
    // the next animation. The other kinds loop.
    armature->play(0, kind != BulletKind::Beam && kind != BulletKind::Ray);
    if (kind == BulletKind::HomingShot) armature->setOpacity(0);
}

void Bullet::update() {
    joinLayerWhenNear(kPlayerZ - 1);
    if (screenX() < kGoneEdge || picturePosition().y < kGoneEdge) state = State::Gone;
    if (state == State::New) {
        if (getParent()) start();
        state = State::Flying;
    } else if (state == State::Flying) {
        // Past this point the bullet has hit something or is gone. A beam that was ended stays
        // until its closing animation is over; other kinds go at once.
        fly();
    } else if (kind != BulletKind::Beam || armature->isComplete()) {
        state = State::Gone;
    }
}

// Without this call the harpist would stay in RaysOut and not attack again. It needs
// RunWorld::boss to be set still.
void Bullet::discard() {
    if (kind == BulletKind::Ray) RunWorld::boss->endAttack();
    Element::discard();
}

void Bullet::start() {
    if (kind == BulletKind::HomingShot) {
        // With delaySteps at 3 the shot waits 0.6 seconds. createTrace() adds the flight from
        // inside this sequence, so the picture still has a running action when fly() checks for
        // one.
        armature->runAction(
            sequence(delay(static_cast<float>(delaySteps) * 0.2f), fadeIn(0.1f), call([this] { createTrace(); })));
    }
    if (kind == BulletKind::WolfShot) armature->runAction(easeSineIn(moveTo(0.5f, {-kScreenSize.width, 0})));
    if (kind == BulletKind::Ray) armature->setRotation(angle);
}

void Bullet::fly() {
    switch (kind) {
    case BulletKind::HomingShot:
        // Until it has faded in, the shot keeps level with the player. The curve is worked out
        // from the position it has then.
        if (armature->getOpacity() != kOpaque) setPositionY(RunWorld::player->skeleton->getPositionY() + 120);
        if (!armature->hasRunningActions()) state = State::Gone; // it missed
        break;
    case BulletKind::Beam: aimBeam(); break;
    case BulletKind::WolfShot: break;
    case BulletKind::ViperSweep:
        // step() also changes the rotation, so it has to run before the next line reads it.
        armature->setPosition(armature->getPosition() + sweep.step());
        armature->setRotation(sweep.rotation);
        break;
    case BulletKind::Ray: burnRay(); break;
    }
}

void Bullet::createTrace() {
    // The picture moves relative to the bullet, so the target is too: from (300, 400) to a muzzle
    // at (1000, 310) the end is (700, -90). The random control points give each shot its own
    // curve.
    const Vec2 end = targetPoint() - getPosition();
    const auto controlPoint = [&] {
        return Vec2{Globe::getRandom(static_cast<int>(end.x)), Globe::getRandom(720) - 360};
    };
    const Vec2 first = controlPoint();
    const Vec2 second = controlPoint();
    armature->runAction(easeSineIn(sequence(bezierTo(0.5f, first, second, end), fadeOut(0.01f))));
}

// Runs on each flying update, so the beam follows both the player and the boss. The holder is
// turned instead of the picture, which swings the picture's 80-pixel offset round the hands.
void Bullet::aimBeam() {
    const Vec2 hands = RunWorld::player->skeleton->getPosition() + Vec2{0, 110};
    angle = Globe::getAngle(targetPoint() + Boss::kShotOffset, hands);
    holder->setRotation(-angle);
    setPosition(hands);
    if (phase == Phase::Opening && armature->isComplete()) {
        armature->play(1, true);
        phase = Phase::Holding;
    }
}

// Leaving Flying stops the aiming, and update() then waits for this last animation to end.
void Bullet::endBeam() {
    armature->play(2, false);
    state = State::Hit;
}

void Bullet::burnRay() {
    if (phase == Phase::Opening && armature->isComplete()) {
        armature->play(1, true);
        markers = rayMarkers(angle);
        phase = Phase::Holding;
    } else if (phase == Phase::Holding && count++ == kRayFrames) {
        armature->play(2, false);
        phase = Phase::Closing;
    } else if (phase == Phase::Closing && armature->isComplete()) {
        state = State::Gone;
    }
}

} // namespace game
