/*
 * Steps one frame of a run in progress: prompts, map movement and control first, then the player's
 * and the boss's own updates, then collisions, and last the vertical scroll and the checks that
 * can end the run. The steps talk through shared fields. updateOther copies the player's position
 * into playerX and playerY and sets the horizontal speed, the collisions correct that position,
 * and updateMapMove chooses the vertical speed that the next frame's map movement uses.
 */
#include "game/run/GameScene.h"

#include "engine/scene/Layer.h"
#include "game/foundation/Globe.h"
#include "game/run/RunStage.h"
#include "game/run/VerticalScroll.h"
#include "game/run/collisions/GroundCollisions.h"
#include "game/run/collisions/HazardCollisions.h"
#include "game/run/collisions/SpringCollisions.h"
#include "game/run/hud/EndlessItemBar.h"
#include "game/run/hud/EndlessTestLabels.h"
#include "game/run/hud/RunClock.h"
#include "game/run/hud/RunHud.h"
#include "game/run/scenery/Backdrop.h"
#include "game/world/boss/Boss.h"
#include "game/world/map/MyMap.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/player/Player.h"

// The running frame. Its order is part of how the game feels: later steps see what the earlier ones did.

namespace game {

namespace {

constexpr int kVoicePeriod = 1800;
constexpr float kTopSpeed = 14;
constexpr int kItemBarDistance = 2099;
constexpr float kItemReviveFall = 50;
constexpr float kItemReviveDistance = 30000;

} // namespace

void GameScene::updateRunning() {
    hud->showTask();
    runFrameCount = nextFrame(runFrameCount);
    // A player who is down on this exact frame misses the line until the count reaches the next
    // multiple of 1800.
    if (runFrameCount % kVoicePeriod == 0 && !player->isDown()) Player::playVoice("c1");
    checkPrompts();

    updateOther();
    if (!player->isDropping && !player->isDown()) updatePlayerControl();
    player->update();
    if (boss) boss->update();
    if (!player->isFading()) {
        // The fraction is dropped each frame: 100 at speed 7.5 becomes 107, so the count lags a
        // little behind the true travel.
        runingDistance = static_cast<int>(static_cast<float>(runingDistance) + player->speed);
        updateElements();
        collideWithWorld();
    }
    // The speed chosen here goes to mapMove and into the player's height in the next frame, so
    // both shift by the same amount.
    if (player->stage != PlayerStage::Revive && !player->isDropping) updateMapMove();

    // A death in the frame that opened the pause panel waits until the run resumes.
    if (player->stage == PlayerStage::Dead && isUpdating()) startDeath();
    updateItemRevive();
    if (mapUtils->isBroken) failRun();
    settleNotePowerGate();
}

void GameScene::collideWithWorld() {
    if (player->stage != PlayerStage::Transform) {
        // Comes first because it applies gravity and settles the height that the later tests see.
        collisionWithTiles();
        if (!player->isInvincible) {
            collisionWithBat();
            collisionWithMagicWave();
            collisionWithBag();
            collisionWithPumpkin();
            collisionWithChest();
            collisionWithAngelBomb();
        }
        collisionWithSpider();
        collisionWithShell();
        collisionWithCrab();
        collisionWithPlatform();
    }
    collisionWithDarkFlame();
    collisionWithDandelion();
    collisionWithCollection();
    collisionWithLightBush();
    collisionWithCrystal(crystalVector);
    collisionWithNote();
    collisionWithGem();
    collisionWithMagnet();
    collisionWithSpeedUp();
    collisionWithTrans();
    collisionWithHugeStone();
}

void GameScene::updateItemRevive() {
    // Until the fall speed reaches 50, collisionWithTiles lets her drop through everything; the
    // transform then catches her.
    if (player->isReviveTransformPending && player->fallSpeed >= kItemReviveFall && !player->isDown()) {
        player->isReviveTransformPending = false;
        player->setStage(PlayerStage::Transform);
    }
    if (!player->isItemRevived) return;
    const float distance = static_cast<float>(player->revivedDistance) + player->speed;
    // At 29990 with speed 14 the sum is 30004, so the run ends here and revivedDistance stays at
    // 29990.
    if (distance > kItemReviveDistance) return timeOver();
    player->revivedDistance = static_cast<int>(distance);
}

void GameScene::updateOther() {
    if (isEndless()) raiseEndlessSpeed();
    if (testLabels) {
        testLabels->showMeter(runingDistance);
        testLabels->showMapId(mapUtils->levelIndex);
    }
    if (itemBar && runingDistance > kItemBarDistance) itemBar->releaseEndlessItemSelectBg();
    if (isRoadCrash) shakeWithEarthquake();
    if (stage == RunStage::Running) openNotePowerGate();

    playerX = player->x;
    // collisionWithTiles works out the height from this copy, so a height written to the player
    // alone between here and there is lost.
    playerY = player->y;
    mapSpeedX = -player->speed;
    if (!player->isFading() && !player->isDropping) {
        player->isNotePower ? specialMapUtils->mapMove(mapSpeedX, 0) : mapUtils->mapMove(mapSpeedX, mapSpeedY);
    }
    player->isFlyStarted = false;

    // Regeneration goes through the injury call with its sign turned: a manaRegen of 120 passes
    // -2, or -4 under the magic potion.
    player->updateInjure(-player->manaRegen / 60 * (player->isMagicPotion ? 2.0f : 1.0f), 0);
    hud->update(player->updatePlayerStatuChange());
    // The clock ticks only when the stage test before it passes, so it stands still during a
    // revive.
    if (clock && player->stage != PlayerStage::Revive && !clock->tick()) timeOver();
}

float GameScene::raisedSpeed(float speed) {
    // The last raise may overshoot the limit: 10 goes to 11.5, 13.225 and 15.209, and then stays
    // there.
    return speed < kTopSpeed ? static_cast<float>(speed * 1.15) : speed;
}

void GameScene::raiseEndlessSpeed() {
    // The countdown moves only while the base speed is below the limit. A period of 3 returns at
    // 3, 2 and 1 and raises at 0, which is every fourth frame.
    if (player->baseSpeed >= kTopSpeed || speedUpCountdown-- > 0) return;
    speedUpCountdown = kSpeedUpPeriod;
    player->baseSpeed = raisedSpeed(player->baseSpeed);
    if (!player->isDown()) player->speed = player->baseSpeed * (player->isTransformed ? 2.0f : 1.0f);
    if (testLabels) testLabels->showSpeed(player->speed);
    flyNoticeAcross(uiLayer, "sudutisheng");
}

void GameScene::shakeWithEarthquake() {
    // Shifted frames alternate with frames at the origin, so the shake cannot drift; each layer
    // draws its own offset.
    isQuakeShifted = !isQuakeShifted;
    for (Layer* layer : {gameLayer, fgLayer}) {
        layer->setPosition(isQuakeShifted ? Vec2{Globe::getRandom(10), Globe::getRandom(10)} : Vec2{});
    }
}

void GameScene::updateMapMove() {
    MyMap& map = *mapUtils;
    mapSpeedY = verticalScrollSpeed(*player, map, mapSpeedY);
    backdrop->update(map.offsetY, stage != RunStage::MapEnd);

    if (map.offsetY + mapSpeedY > map.offsetYMax) {
        // The player takes the part of the step that the map still had room for: offset 95, limit
        // 100 and speed 8 move her by 5 and pin the map at 100.
        playerY += map.offsetYMax - map.offsetY;
        player->setXY(player->x, playerY);
        map.offsetY = map.offsetYMax;
        mapSpeedY = 0;
    }
    if (map.offsetY + mapSpeedY < map.offsetYMin) {
        map.offsetY = map.offsetYMin;
        mapSpeedY = 0;
    }
}

} // namespace game
