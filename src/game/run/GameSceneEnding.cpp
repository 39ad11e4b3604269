/*
 * Takes a run from death or the end of the map to the scene that follows it. startDeath sets
 * tipIndex, at once or by way of the reborn overlay, and updateDeath acts on it by reviving the
 * player or failing the run. At the map's end updateMapEnd walks her to the portal, where
 * reachGoal picks the outcome. Outcomes are shown through showBanner, which also sets the stage,
 * and updateEnding waits for that banner before it moves on.
 */
#include "game/run/GameScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Layer.h"
#include "game/foundation/net/GameData.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/run/RunStage.h"
#include "game/run/RunTasks.h"
#include "game/run/collisions/GroundCollisions.h"
#include "game/run/hud/RunClock.h"
#include "game/setup/EndlessResultScene.h"
#include "game/setup/RaceScene.h"
#include "game/setup/RebornScene.h"
#include "game/setup/ResultScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/Pictures.h"
#include "game/world/boss/Boss.h"
#include "game/world/boss/Bullet.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/Footprint.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

// Death and the offer to go on, the end of the map, the closing animations and the way out.

namespace game {

namespace {

constexpr int kEndlessReviveOffers = 3;
constexpr Vec2 kPortalPoint{1200, 360};
// 50 short of the portal's x, so she vanishes just before its centre.
constexpr float kGoalX = 1150;
constexpr std::string_view kClearBanner = "chuangguanchenggong";

} // namespace

// Banner and stage change together, because updateEnding reads the stage to know what follows once
// this banner has played out. There is one banner at a time, so the previous one is taken off
// first.
void GameScene::showBanner(std::string_view name, RunStage next) {
    if (banner) banner->removeFromParent();
    banner = addArmatureFrom(uiLayer, "ui", name, {.at = kScreenCentre, .z = 10, .anchor = anchor::kCentre});
    banner->play(0, false);
    stage = next;
}

void GameScene::failRun() {
    showBanner(isEndless() ? "chuangguanjieshu" : "tiaozhanshibai", RunStage::RunFailed);
}

void GameScene::timeOver() {
    showBanner("shijianhaojin", RunStage::TimeOver);
}

// Once time is up, a death changes nothing, so the TimeOver banner keeps its course. The pet's
// rescue is checked before the endless count and so uses up no offer. In an endless run the
// counter rises before it is compared: deaths 1 to 3 open the reborn overlay, and the fourth is
// answered with GiveUp straight away.
void GameScene::startDeath() {
    if (stage == RunStage::TimeOver) return;
    stage = RunStage::Dead;
    isPause = true;
    ++deathCount;
    if (player->pet && !isPetSaved) {
        Player::playVoice("save");
        tipIndex = ReviveAnswer::Revive;
    } else if (isEndless() && ++endlessReviveOfferCount > kEndlessReviveOffers) {
        tipIndex = ReviveAnswer::GiveUp;
    } else {
        tipIndex = ReviveAnswer::Waiting;
        openOverlay(RebornScene::create());
    }
}

// Does nothing while the overlay has no answer. GiveUp doesn't end the run at once: a revive item
// in stock is spent and saved, and only with none left does the run fail. Any other answer revives
// her without touching the stock.
void GameScene::updateDeath() {
    if (tipIndex == ReviveAnswer::Waiting) return;
    if (tipIndex == ReviveAnswer::GiveUp) {
        if (HttpUtils::reviveItems() <= 0) return failRun();
        --HttpUtils::reviveItems();
        HttpUtils::getInstance().saveGameData(GameData::Items);
        // Both flags go up before the Revive stage is set. isItemRevived then holds back what
        // notes, speed-ups and transformations would give her.
        player->isReviveTransformPending = player->isItemRevived = true;
    }
    stage = RunStage::Running;
    player->setStage(PlayerStage::Revive);
}

void GameScene::updateMapEnd() {
    bulletVector.step([](Bullet& bullet) { bullet.state = Bullet::State::Gone; });
    // Here her own x advances by her speed, which carries her across the screen towards kGoalX.
    playerX += player->speed;
    player->setXY(playerX, playerY);
    player->update();
    portal->place({.at = kPortalPoint, .scale = 1.0f, .visible = true});
    portal->setRotation(0);
    if (player->stage == PlayerStage::Dead) return startDeath();
    if (player->isDown()) return;

    // With a speed of 0 she would never get to the portal, so the base speed is put back.
    if (player->speed == 0) player->speed = player->baseSpeed;
    updateOther();
    updateTile();
    if (player->stage != PlayerStage::Transform) collisionWithTiles();
    updateCrystal();
    collisionWithCrystal(crystalVector);
    effectVector.step();
    footprintVector.stepShown();
    updateNote();
    updateMapMove();
    // She can no longer be steered, so a wall before the portal is as far as she gets.
    if (!player->isDown() && (player->x > kGoalX || player->isBlocked)) reachGoal();
}

void GameScene::reachGoal() {
    audio::stopAllEffects();
    player->detachPowerEffects();
    player->setBodyVisible(false);
    portal->setVisible(false);
    if (player->pet) player->pet->setVisible(false);

    // Reaching the portal with the boss alive is a defeat, so this branch returns before the clear
    // banner and before the tasks are saved.
    if (boss && !boss->isDead) {
        showBanner("effect_boss_shibai", RunStage::BossNotBeaten);
        // The banner starts invisible at scale 0 and grows to 2 over 1.5 seconds. updateEnding
        // checks for running actions as well as for the animation's end, so this growth isn't cut
        // short.
        banner->place({.scale = 0.0f, .opacity = 0});
        return banner->runAction(easeSineIn(spawn(scaleTo(1.5f, 2), fadeIn(1.5f))));
    }
    if (!isNewcomerRun()) Player::playVoice("end");
    showBanner(kClearBanner, gameMode == GameMode::EndlessWithEnd ? RunStage::EndlessFinish : RunStage::LevelClear);
    saveClearedRunTasks();
}

void GameScene::updateEnding() {
    using enum RunStage;
    // BossDefeated is dealt with before the banner is looked at, since it waits for the white
    // layer's fade and only then puts up the clear banner.
    if (stage == BossDefeated) {
        if (!bossWinLayerColor->hasRunningActions()) showBanner(kClearBanner, LevelClear);
        return;
    }
    if (!banner->isComplete() || banner->hasRunningActions()) return;
    switch (stage) {
    case LevelClear: return isNewcomerRun() ? updateClosingPage() : leaveTo<ResultScene>();
    case EndlessFinish: return leaveTo<EndlessResultScene>();
    // An unbeaten boss takes two banners: failRun shows the second and sets RunFailed, the default
    // branch turns that into LeaveRun, and a later call leaves for the scene of the game mode.
    case BossNotBeaten: return failRun();
    case LeaveRun:
        if (gameMode == GameMode::Race) return leaveTo<RaceScene>();
        return isEndless() ? leaveTo<EndlessResultScene>() : leaveTo<SelectMapScene>();
    default:
        banner->removeFromParent();
        // Stages without a case, such as RunFailed and TimeOver, end here. The scene change is
        // left to the next call, through LeaveRun.
        if (clock) clock->stopTicking();
        stage = LeaveRun;
    }
}

} // namespace game
