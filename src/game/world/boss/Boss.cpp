/*
 * Runs the boss as a state machine that update() moves on by one frame per call. It waits, appears
 * through its portal, then alternates between hovering and charging until its hit points run out,
 * when it plays its death effect and ends the fight by setting the run's stage. The body moves by
 * actions on the skeleton inside the boss node, so aiming adds the two positions together. Shots
 * are handed to Bullet, and after the harpist's rays the boss stays in RaysOut until a ray's
 * discard calls endAttack().
 */
#include "game/world/boss/Boss.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/run/RunStage.h"
#include "game/widgets/Motions.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/boss/Bullet.h"
#include "game/world/effects/Effect.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace game {

namespace {

// Indexed by the value of BossType, so the rows must keep the order of that enum.
constexpr struct {
    std::string_view skeleton;
    float maxHp;
    BulletKind bullet;
} kBosses[] = {
    {"boss1_bailang", 800, BulletKind::WolfShot},
    {"boss2_dushe", 1200, BulletKind::ViperSweep},
    {"boss3_jixian", 1600, BulletKind::Ray},
};

// Counted in updates: 600 make ten seconds at 60 a second. The count runs down only while
// hovering, so the time spent charging and firing comes on top.
constexpr int kAttackInterval = 600;
constexpr int kBodyFrame = 60;
constexpr int kAppearFrames = 90;
constexpr int kUsualRayAngle = 35;
constexpr Size kHpBar{159, 12};
constexpr Vec2 kAimLineOffset{280, 100};

const auto& kindOf(BossType type) {
    return kBosses[static_cast<int>(type)];
}

} // namespace

// The node is not added to the layer here; the first update() does that. The portal and the body
// start at scale 0 and stay unseen until their popIn() actions run.
Boss::Boss(Node* layer, BossType type)
    : type(type), hp(kindOf(type).maxHp), layer(layer), attackCountdown(kAttackInterval) {
    setPosition(1000, 360);
    portal = addArmatureFrom(this, "boss", "shikongmen_boss",
                             {.at = {0, -100}, .z = 1, .anchor = anchor::kCentre, .scale = 0.0f});
    skeleton = addSkeletonFrom(this, "boss", kindOf(type).skeleton, 0.37f, {.at = {0, -50}, .z = 2, .scale = 0.0f});
    skeleton->setAnimation("idle", true);

    const Placement overBody{.at = kShotOffset, .z = 3, .anchor = anchor::kCentre, .visible = false};
    chargeEffect = addArmatureFrom(this, "boss", "effect_boss_xuli", overBody);
    deathEffect = addArmatureFrom(this, "boss", "effect_boss_siwang", overBody);
    // Taken by reference so that the loop fills the array itself. Anchored at its right end, a
    // line reaches left from the boss.
    for (MyArmature*& line : warningLines) {
        line = addArmatureFrom(this, "boss", "effect_boss_jingjiexian",
                               {.z = 1, .anchor = anchor::kRight, .visible = false});
    }

    // The bar hangs on the skeleton and so follows the body as it moves. Its fill is anchored at
    // the left and therefore drains from the right.
    auto* frame = addSprite(skeleton, "gameScene/boss/hp0.png", {.at = {0, 200}, .z = 10});
    hpBar = addSprite(frame, "gameScene/boss/hp1.png", {.at = {3, frame->getHeight() / 2}, .anchor = anchor::kLeft});
}

Rect Boss::getRect() const {
    return wholePixels(skeleton->getBoundingBox().movedBy(getPosition()));
}

// The bobbing changes the skeleton's position and not the node's, so both are needed. At the start
// this gives (1000, 360) + (0, -50) = (1000, 310).
Vec2 Boss::muzzle() const {
    return getPosition() + skeleton->getPosition();
}

BulletKind Boss::bulletKind() const {
    return kindOf(type).bullet;
}

std::array<float, 2> Boss::rayAngles() const {
    return {static_cast<float>(kUsualRayAngle + jiXianRand[0]), static_cast<float>(kUsualRayAngle + jiXianRand[1])};
}

// Only lowers the number, possibly below zero. The next update() clamps it and starts the death.
void Boss::hurt(float damage) {
    hp -= damage;
    skeleton->setColor(kRed);
}

void Boss::wear(Effect* effect) {
    skeleton->addChild(effect, {.at = kShotOffset, .z = 3});
}

void Boss::update() {
    hp = std::max(hp, 0.0f);
    if (hp == 0 && state != State::Dying) startDying();
    // The width is in proportion to the hit points left: 600 of 1200 gives 79.5 of 159. The clamp
    // above keeps it from going negative.
    hpBar->setTextureRect({0, 0, hp * kHpBar.width / kindOf(type).maxHp, kHpBar.height});
    if (!getParent()) layer->addChild(this, {.z = 200});

    switch (state) {
    case State::Waiting:
        portal->runAction(easeSineIn(popIn()));
        portal->play(0, true);
        state = State::Appearing;
        break;
    case State::Appearing: appear(); break;
    case State::Hovering: hover(); break;
    case State::Charging:
        if (chargeEffect->isComplete()) fire();
        break;
    case State::Dying:
        if (deathEffect->isComplete()) finishDying();
        break;
    case State::RaysOut:
    case State::Gone: break;
    }
}

void Boss::appear() {
    // The ninetieth call brings the count to 90, and the one after it closes the portal and starts
    // the hovering. The body pops in on the sixtieth.
    if (appearCount == kAppearFrames) {
        portal->runAction(easeSineOut(popOut()));
        state = State::Hovering;
    } else if (++appearCount == kBodyFrame) {
        skeleton->runAction(easeSineIn(popIn()));
    }
}

void Boss::hover() {
    const float y = getPositionY();
    if (y < 360) setPositionY(y + 3);
    if (y > 370) setPositionY(y - 3);
    if (attackCountdown < 1) return startCharge();

    --attackCountdown;
    // Bobbing starts only when the pop actions of both portal and body have ended. The loop then
    // counts as a running action, so it is not added again.
    if (!portal->hasRunningActions() && !skeleton->hasRunningActions()) {
        skeleton->runAction(loop(moveTo(6, {0, 100}), moveTo(6, {0, -250})));
    }
}

void Boss::startCharge() {
    attackCountdown = kAttackInterval;
    // Freezes the bobbing so that the muzzle stays where the warning lines were drawn. endAttack()
    // resumes it.
    skeleton->pause();
    const Vec2 body = skeleton->getPosition();
    chargeEffect->setPosition(body + kShotOffset);
    showAndPlay(chargeEffect);

    if (type == BossType::Harpist) {
        for (std::size_t i = 0; i < warningLines.size(); ++i) {
            // Must be set before rayAngles() is read below. fire() reads the same values, so the
            // rays follow their warning lines. A draw of 20 gives -15, and so an angle of 35 - 15
            // = 20 degrees.
            jiXianRand[i] = 5 - Globe::getRandom(45);
            warningLines[i]->setPosition(body + kRayOffset);
            warningLines[i]->setRotation(rayAngles()[i]);
            showAndPlay(warningLines[i], true);
        }
    } else {
        warningLines[0]->setPosition(body + kAimLineOffset);
        showAndPlay(warningLines[0], true);
    }
    Globe::playEffect(fmt::format("music/sfx_r_bossattack{}.ogg", static_cast<int>(type) + 1));
    state = State::Charging;
}

void Boss::fire() {
    hideWarnings();
    if (type == BossType::Harpist) {
        // Setting the angle after the bullet is made is early enough, as Bullet first reads it in
        // its own update().
        for (float angle : rayAngles()) Bullet::fire(BulletKind::Ray, layer, muzzle() + kRayOffset)->angle = angle;
        state = State::RaysOut;
    } else {
        Bullet::fire(bulletKind(), layer, muzzle() + kShotOffset);
        endAttack();
    }
}

// Both of the harpist's rays call this when discarded. The test keeps a ray that outlives the boss
// from putting it back to hovering in the middle of its death.
void Boss::endAttack() {
    if (isDead) return;
    skeleton->resume();
    state = State::Hovering;
}

void Boss::hideWarnings() {
    chargeEffect->setVisible(false);
    for (MyArmature* line : warningLines) line->setVisible(false);
}

// Leaving the Charging state also cancels a shot that was being charged. The death effect is a
// sibling of the skeleton, so it still shows when the body is hidden.
void Boss::startDying() {
    isDead = true;
    deathEffect->setPosition(skeleton->getPosition() + kShotOffset);
    showAndPlay(deathEffect);
    skeleton->setVisible(false);
    state = State::Dying;
}

void Boss::finishDying() {
    deathEffect->setVisible(false);
    hideWarnings();
    RunWorld::stage = RunStage::BossDefeated;
    RunWorld::player->skeleton->pause();
    // The layer is in view for three seconds in all: half a second in, two held, half a second
    // out.
    RunWorld::bossWinLayerColor->runAction(sequence(fadeIn(0.5f), delay(2), fadeOut(0.5f)));
    state = State::Gone;
}

} // namespace game
