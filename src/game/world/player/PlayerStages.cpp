/*
 * Drives the heroine from stage to stage. setStage records the new stage and runs its entry code;
 * each frame, update counts the timers, moves her towards her running place and lets updateStage
 * decide whether the stage is over. Jump gives way to Land once falling outweighs rising, and Land
 * lasts through the drop until the touchdown animation ends and starts her running. Jumps, flight
 * and bounces share the Jump stage, told apart by jumpCount and isOnGround.
 */
#include "game/world/player/Player.h"

#include "engine/actions/Actions.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Layer.h"
#include "game/foundation/MyArmature.h"
#include "game/run/RunStage.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"
#include "game/world/effects/DashWave.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectId.h"
#include "game/world/map/MyMap.h"
#include "game/world/player/Pet.h"
#include "game/world/player/PlayerRules.h"

#include <utility>

// Entering the stages of ordinary running, and the player's step.

namespace game {

using namespace PlayerRules;

namespace {

constexpr float kBagJumpShare = 0.8f;
constexpr float kJumpEffectLift = 30;
constexpr float kFallOutX = -70;

} // namespace

void Player::setStage(PlayerStage value) {
    stage = value;
    switch (stage) {
    case PlayerStage::None: break;
    case PlayerStage::Run: animate("0_run", true); break;
    case PlayerStage::Jump: enterJump(); break;
    case PlayerStage::Dash: enterDash(); break;
    case PlayerStage::Land: enterLand(); break;
    case PlayerStage::Dead: enterDeath(); break;
    case PlayerStage::Transform: enterTransform(); break;
    case PlayerStage::KnockedOut: enterKnockout(); break;
    case PlayerStage::Revive:
        // revivePlayer runs between the two fades, while the black layer hides her being moved.
        RunWorld::blackLayerColor->runAction(sequence(fadeIn(0.5f), call([this] { revivePlayer(); }), fadeOut(0.5f)));
        break;
    }
}

// Poses as a landing, so that enterJump takes its first-jump branch even in mid-air.
void Player::bounce(float startSpeed) {
    fallSpeed = 0;
    jumpStartSpeed = startSpeed;
    isOnGround = true;
    jumpCount = 0;
    setStage(PlayerStage::Jump);
}

// A jumpCount of 0 or 1 gives a jump, and 2 turns each further entry into flight until she lands.
// If she ran off an edge without jumping, she has a count of 0 and no ground, so no jump starts.
void Player::enterJump() {
    if (jumpCount > 1) {
        enterFlight();
    } else if (jumpCount == 1 || isOnGround) {
        isOnGround = false;
        jumpSpeed = isBagged ? jumpStartSpeed * kBagJumpShare : jumpStartSpeed;
        fallSpeed = 0;
        if (++jumpCount == 2) {
            canShowFlyAnim = true;
            RunWorld::createEffect(EffectId::DoubleJump, skeleton->getPositionX(),
                                   skeleton->getPositionY() + kJumpEffectLift);
        }
        animate(jumpCount == 1 ? "1_jump_start" : "4_doublejump_start", false, "2_jump_air");
    }
    // A speed set by bounce thus lasts for one jump.
    jumpStartSpeed = kJumpSpeed;
}

void Player::enterFlight() {
    jumpSpeed = kFlySpeed;
    fallSpeed = 0;
    // Flight can be entered many times before she lands, so the flag lets the animation start
    // once; a double jump or the Land stage sets it again.
    if (std::exchange(canShowFlyAnim, false)) animate("5_fly", true);
    if (!wear(wingEffect, {-120, 180}) && wingEffect->isComplete()) wingEffect->play(0, false);
    if (wear(flyEffect, {0, 150})) flyEffect->play(0, true);
}

void Player::enterDash() {
    isDashing = true;
    animate("6_dash", false);
    dashWave->launch((1 + Pet::reward[playerType][kPetDashBonus]) * kDashDistance);
    wear(dashEffect);
    dashEffect->play(0, false);
}

void Player::enterLand() {
    canShowFlyAnim = canPlayAirToLand = true;
    animate("3_jump_land", false, "8_jump_land2", false);
    if (wingEffect->getParent()) wingEffect->play(1, false);
}

void Player::update() {
    devilFlowerHint->setVisible(isOnDevilFlower);
    regenArmature->setVisible(regenFrames > 0);
    if (pet && !RunWorld::isPetSaved) pet->update(getXY());
    // Comes before updateTimers, which may paint her red for this frame; while fading she keeps
    // her ghost tint.
    if (!isFading()) skeleton->setColor(kWhite);
    if (isInvinciblePotion && invinciblePotionEffect->getParent() && invinciblePotionEffect->isComplete()) {
        invinciblePotionEffect->play(1, true);
    }
    updateTimers();
    catchUp();
    updateStage();
    // In PreRun she may still be walking in from the left, so a low x is no fall then.
    if (RunWorld::stage != RunStage::PreRun && x < kFallOutX && !isDown()) setStage(PlayerStage::Dead);
}

void Player::updateTimers() {
    dashCooldown = dashCooldown > 0 ? dashCooldown - 1 : 0;
    transformCooldown = transformCooldown > 0 && hasSkill(kTransformSkill) ? transformCooldown - 1 : 0;
    if (hurtFlashFrames > 0) {
        --hurtFlashFrames;
        skeleton->setColor(kRed);
    }

    // A transform keeps both of these up beyond their time.
    const auto runOut = [this](bool& isOn, int& frames, Effect* effect) {
        if (!isOn) return;
        // With 1 frame left, this frame takes the count to 0 and the next one switches the effect
        // off.
        if (frames > 0) {
            --frames;
        } else if (!isTransformed) {
            isOn = false;
            effect->removeFromParent();
        }
    };
    runOut(isInvincible, invincibleFrames, invincibleEffect);
    if (isTransformed) updateTransformTime();
    runOut(isMagnetOn, magnetFrames, magnetEffect);
}

// From 3 pixels short of kRunningX up to it she is left alone, and reaching that band ends the
// walk-in. At speed 7 from 4 pixels short she overshoots by 3, is pulled back 5 to 2 short, and
// the run starts on the frame after.
void Player::catchUp() {
    RunWorld::mapBeMoveSpeed = 0;
    if (isBlocked || isDropping || stage == PlayerStage::Transform || stage == PlayerStage::Revive ||
        RunWorld::stage == RunStage::MapEnd)
        return;

    const bool isWalkingIn = RunWorld::stage == RunStage::PreRun;
    if (x + kCatchUpSpeed < kRunningX) {
        if (!isOnDevilFlower) x += isWalkingIn ? speed : kCatchUpSpeed;
    } else if (x > kRunningX) {
        RunWorld::mapBeMoveSpeed = kPullBackSpeed;
        // The map shifts by the same 5 pixels as she does, so she keeps her place on the ground.
        RunWorld::mapUtils->offsetX -= kPullBackSpeed;
        x -= kPullBackSpeed;
    } else if (isWalkingIn) {
        RunWorld::stage = RunStage::Running;
        if (pet) pet->appear();
    }
}

void Player::updateStage() {
    switch (stage) {
    case PlayerStage::None:
        if (fallSpeed > jumpSpeed) setStage(PlayerStage::Land);
        break;
    case PlayerStage::Run:
        // Also brings back the speed that clearStatus zeroed.
        if (!isNotePower && !isSpeedUp) speed = baseSpeed;
        isDashing = false;
        if (fallSpeed > jumpSpeed || !isOnGround) setStage(PlayerStage::Land);
        break;
    case PlayerStage::Jump:
        if (jumpSpeed <= fallSpeed) setStage(PlayerStage::Land);
        break;
    case PlayerStage::Dash:
        if (!dashEffect->isComplete()) break;
        dashEffect->removeFromParent();
        if (isOnGround) dropWings(); // a flight that ends in a dash has no landing to fold them
        setStage(PlayerStage::Run);
        break;
    case PlayerStage::Land: updateLanding(); break;
    case PlayerStage::Transform: updateTransform(); break;
    case PlayerStage::Revive: updateRevive(); break;
    case PlayerStage::KnockedOut: updateKnockout(); break;
    case PlayerStage::Dead: break;
    }
}

void Player::updateLanding() {
    if (isOnGround || wingEffect->isComplete()) flyEffect->removeFromParent();
    if (!isOnGround) return;
    jumpSpeed = 0;
    // The stage stays Land while the touchdown animation plays, so the flag keeps it from
    // restarting every frame.
    if (!std::exchange(canPlayAirToLand, false)) return;
    animate("7_air to land", false); // whose end starts her running
    dropWings();
}

void Player::dropWings() {
    if (wingEffect->getParent()) wingEffect->play(0, false); // ready for the next flight
    wingEffect->removeFromParent();
    flyEffect->removeFromParent();
}

} // namespace game
