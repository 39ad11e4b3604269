/*
 * Takes the heroine out of a run and puts her back in. A knock-out freezes her and fades her to a
 * ghost over 30 frames, then passes to Dead; a fall off the screen enters Dead directly, so both
 * entries clear her status. Dead has no step of its own and lasts until Revive is set. The black
 * fade of that stage calls revivePlayer once, while updateRevive waits each frame for the fades to
 * end and then sends her running.
 */
#include "game/world/player/Player.h"

#include "engine/actions/Actions.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/world/RunWorld.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/Shake.h"
#include "game/world/player/Landing.h"
#include "game/world/player/Pet.h"

#include <algorithm>

// Being knocked out, dying, and coming back.

namespace game {

namespace {

constexpr Color kGhostColor{193, 154, 229};
constexpr int kKnockoutFrames = 30;
constexpr int kReviveShieldFrames = 180;

} // namespace

void Player::knockOut() {
    if (!isDown()) setStage(PlayerStage::KnockedOut);
}

// The assignment resets only the PlayerStatus part, so the speeds and the dash flag need their own
// lines. baseSpeed is left alone here, and the Run stage restores speed from it.
void Player::clearStatus() {
    endTransform();
    static_cast<PlayerStatus&>(*this) = {};
    speed = jumpSpeed = 0;
    isDashing = false;
    setPaused(true);
    shadow->setVisible(false);
    regenArmature->setVisible(false);
    detachPowerEffects();
}

void Player::enterKnockout() {
    clearStatus();
    knockoutFrames = 0;
    for (Effect* effect : {hitEffect, deathEffect}) {
        wear(effect);
        effect->play(0, false);
    }
}

void Player::updateKnockout() {
    // The 15th call draws her halfway to the ghost and the 30th all the way; the 31st finds 30 in
    // the counter and changes the stage.
    if (knockoutFrames++ == kKnockoutFrames) return setStage(PlayerStage::Dead);

    // Counted here, since pausing the skeleton to freeze her pose stops its actions too.
    const auto towards = [this](int value) {
        return static_cast<std::uint8_t>(kOpaque + (value - kOpaque) * knockoutFrames / kKnockoutFrames);
    };
    skeleton->place({.opacity = towards(0),
                     .color = Color{towards(kGhostColor.r), towards(kGhostColor.g), towards(kGhostColor.b)}});
    reflection->setOpacity(std::min(reflection->getOpacity(), skeleton->getOpacity()));
}

void Player::enterDeath() {
    clearStatus();
    detachKnockoutEffects();
    invinciblePotionEffect->removeFromParent();
    magicPotionEffect->removeFromParent();
    skeleton->place({.opacity = 0, .color = kGhostColor});
    setBodyVisible(false);
    Globe::playEffect("music/sfx_r_dead.ogg");
    layer->runAction(Shake::create(0.5f, 4));
}

void Player::revivePlayer() {
    wear(reviveEffect);
    if (isInvinciblePotion) wear(invinciblePotionEffect, {0, 80});
    if (isMagicPotion) wear(magicPotionEffect, kMagicPotionPlace);
    recoverySoundId = Globe::playEffect("music/sfx_r_recovery.ogg");

    mana = manaCap = manaCapShown = manaFull;
    touchDown();
    isOnGround = isInvincible = true;
    invincibleFrames = kReviveShieldFrames;
    isOnDevilFlower = isBlocked = false;
    RunWorld::mapSpeedY = 0; // the scroll of her fall would carry her into the ground

    setBodyVisible(true);
    animate("3_jump_land", false);
    skeleton->runAction(spawn(tintTo(1, kWhite), fadeIn(1)));
    if (const auto spot = findLanding(getXY(), {32, 0})) {
        if (!spot->isOnPlatform) log("save maptile");
        setXY(spot->feet.x, spot->feet.y);
    }
    if (pet && !RunWorld::isPetSaved) pet->rescue({x, y + rect.height + 20});
}

void Player::updateRevive() {
    // clearStatus paused her, and a paused skeleton would never finish the tint and fade that the
    // next line waits for.
    setPaused(false);
    if (RunWorld::blackLayerColor->hasRunningActions() || skeleton->hasRunningActions()) return;
    reviveEffect->removeFromParent();
    audio::stopEffect(recoverySoundId);
    // The shield from revivePlayer has been counting down during the fade, so it gets a fresh 180
    // frames as she starts to run.
    makeInvincible(kReviveShieldFrames);
    setStage(PlayerStage::Run);
    if (pet && RunWorld::isPetSaved) pet->leave();
}

} // namespace game
