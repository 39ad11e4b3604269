/*
 * Turns the remote's keys into the player's actions, at most one key a step outside the potion
 * choice. updatePlayerControl picks who gets the keys: the potion bar first, nobody during a
 * transformation, then the newcomer's lesson or the full set. The actions set the player's stage,
 * cooldowns and mana, which in turn decide what the next press may do.
 */
#include "game/run/GameScene.h"

#include "engine/animation/Skeleton.h"
#include "game/foundation/Globe.h"
#include "game/foundation/RemoteKey.h"
#include "game/run/RunStage.h"
#include "game/run/hud/EndlessItemBar.h"
#include "game/run/hud/RunHud.h"
#include "game/setup/PauseScene.h"
#include "game/world/effects/Effect.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"
#include "game/world/player/PlayerRules.h"

#include <algorithm>

// The remote's keys during a run. A press that is not reset is seen again next frame: that is how a held Up keeps
// flying.

namespace game {

using namespace PlayerRules;

namespace {

constexpr int kDashMagnetFrames = 40;

// Being bagged doubles the price of flying and dashing.
void payMana(Player& player, float cost) {
    player.updateInjure(player.isBagged ? 2 * cost : cost, 0);
}

/// It takes two presses.
void struggleInFlower(Player& player) {
    // The count goes 0, 1, 0: the first press leaves her caught, the second frees her.
    player.devilFlowerPressCount = (player.devilFlowerPressCount + 1) % 2;
    player.isOnDevilFlower = player.devilFlowerPressCount != 0;
}

// Only the Ok key asks this. The sprint potion starts a transformation without it.
bool canTransform(const Player& player) {
    return player.hasSkill(kTransformSkill) && player.transformCooldown == 0 && player.isOnGround &&
           !player.isNotePower;
}

} // namespace

bool GameScene::isChoosingPotion() const {
    return itemBar && itemBar->canSelectEndlessItem();
}

void GameScene::updatePlayerControl() {
    if (isChoosingPotion()) return choosePotion();
    if (player->stage == PlayerStage::Transform) return;
    if (isNewcomerRun()) {
        // A newcomer has no other keys here, and not even Up before the first lesson.
        if (jumpLesson() != JumpLesson::None && isKeyPressed(RemoteKey::Up)) pressUp(jumpLesson());
        return;
    }

    player->updateSkills();
    if (isKeyPressed(RemoteKey::Ok)) {
        if (!canTransform(*player)) return; // the press waits, and holds back the other keys
        startTransform();
        keyReset();
    } else if (isKeyPressed(RemoteKey::Up)) {
        // No reset here, because pressUp decides: a jump uses the press up, while flying leaves it
        // to be seen again.
        pressUp(JumpLesson::All);
    } else if (isKeyPressed(RemoteKey::Right)) {
        dash();
        keyReset();
    } else if ((stage == RunStage::Running || stage == RunStage::NotePower) && isKeyPressed(RemoteKey::Back)) {
        // The skeleton stays paused until the Resume stage has counted down and sets it going
        // again.
        player->skeleton->pause();
        openOverlay(PauseScene::create());
    }
}

void GameScene::choosePotion() {
    const auto takes = [this](RemoteKey key, bool isInUse, Potion potion) {
        // The bar is asked last, so a potion that is already working is never taken again.
        return isKeyPressed(key) && !isInUse && itemBar->take(potion);
    };
    if (itemBar->isLocked()) {
        itemBar->releaseWhenStill();
    } else {
        if (takes(RemoteKey::Left, player->isInvinciblePotion, Potion::Invincibility)) {
            player->isInvinciblePotion = true;
            player->wear(player->invinciblePotionEffect, {0, 95});
            player->invinciblePotionEffect->play(0, false);
        }
        if (takes(RemoteKey::Up, player->isMagicPotion, Potion::Magic)) {
            player->isMagicPotion = true;
            player->wear(player->magicPotionEffect, Player::kMagicPotionPlace);
            player->magicPotionEffect->play(0, false);
        }
        if (takes(RemoteKey::Right, player->isTransformed, Potion::Sprint)) startTransform();
    }
    // Every press is dropped, even while the bar is locked, so none is left over to make her jump
    // or dash once the choice is over.
    keyReset();
}

void GameScene::startTransform() {
    player->transformSoundId = Globe::playEffect("music/sfx_r_transformer_progress.ogg", true);
    hud->transButton.light();
    player->transformCooldown = player->cooldownRate * kTransformCooldown;
    // From the next step on, this stage makes updatePlayerControl ignore the keys until it ends.
    player->setStage(PlayerStage::Transform);
}

void GameScene::pressUp(JumpLesson lesson) {
    if (player->isOnDevilFlower) {
        struggleInFlower(*player);
        return keyReset();
    }
    // Any press outside a flower ends a slow fall and restores the speed, even if she can then
    // neither jump nor fly.
    player->speed = player->baseSpeed;
    player->isSlowFall = false;

    const bool hasMana = player->manaShown > kLeastFlyingMana;
    const bool isFalling = player->stage == PlayerStage::Land && !player->isOnGround;
    // Falling with a jump still unused, as after running off an edge, goes straight into flight if
    // there is mana. After exactly one jump, the press gives the second jump instead.
    if (lesson == JumpLesson::All && isFalling && hasMana && player->jumpCount != 1) {
        Globe::playEffect("music/sfx_r_fly.ogg");
        // A count of 2 keeps this press out of the jump branch below and passes it on to the
        // flying one.
        player->jumpCount = 2;
        flap(false);
    }
    // The first lesson allows one jump, the later ones two. In the double jump lesson a third
    // press does nothing, since flying needs at least the Flight lesson.
    if (player->jumpCount < (lesson == JumpLesson::Jump ? 1 : 2)) {
        Globe::playEffect(player->jumpCount == 0 ? "music/sfx_r_jump.ogg" : "music/sfx_r_secondjump.ogg");
        hud->jumpButton.light();
        player->setStage(PlayerStage::Jump);
        // Each jump needs its own press; otherwise a held Up would use up both jumps in two steps.
        keyReset();
    } else if (hasMana && lesson >= JumpLesson::Flight) {
        flap(player->isNotePower);
    }
}

void GameScene::flap(bool isFree) {
    hud->jumpButton.light();
    player->isFlyStarted = true;
    player->setStage(PlayerStage::Jump);
    // A held Up comes here every step, so this is the price of one step of flight, not of a whole
    // one.
    if (!isFree) payMana(*player, kFlyCost);
}

void GameScene::dash() {
    // The caller resets the key in any case, so a dash that is refused is lost and does not wait
    // for the cooldown.
    if (player->dashCooldown != 0 || player->isOnDevilFlower) return;
    // The longer time wins: a magnet with 100 frames left keeps them, and one with 10 is raised to
    // 40.
    if (player->playerType == kDuoduo && player->pet)
        player->startMagnet(std::max(player->magnetFrames, kDashMagnetFrames));
    hud->rushButton.light();
    Globe::playEffect("music/sfx_r_dash.ogg");
    player->setStage(PlayerStage::Dash);
    payMana(*player, kDashCost);
    const bool isTireless = player->playerType == kYutong && player->isRegenOn;
    // A cooldown of 0 lets the very next press dash again. For the others the rate scales the
    // wait, so 0.5 would halve it.
    player->dashCooldown = isTireless ? 0 : player->cooldownRate * kDashCooldown;
}

} // namespace game
