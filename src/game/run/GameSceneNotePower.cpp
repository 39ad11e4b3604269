#include "game/run/GameScene.h"

#include "engine/actions/Actions.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Layer.h"
#include "game/foundation/MyArmature.h"
#include "game/run/RunStage.h"
#include "game/run/RunTasks.h"
#include "game/run/collisions/GroundCollisions.h"
#include "game/run/collisions/Magnetism.h"
#include "game/run/scenery/BonusBackdrop.h"
#include "game/widgets/Motions.h"
#include "game/world/WorldConstants.h"
#include "game/world/effects/Effect.h"
#include "game/world/map/MapTile.h"
#include "game/world/map/MyMap.h"
#include "game/world/pickups/Collection.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/player/Landing.h"
#include "game/world/player/Player.h"
#include "game/world/player/PlayerRules.h"
#include "game/world/terrain/Dandelion.h"
#include "game/world/terrain/Petal.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

// The bonus stage: a full energy bar flashes the player onto a map of cakes, at double speed, until the bar has
// drained.

namespace game {

namespace {

constexpr float kLeastGateX = 100;
constexpr int kReturnShieldFrames = 120;
/// A row this far above the lowest view is a map's roof, and no place to come back to.
constexpr float kRoofHeight = 684;

/// Above the first ground ahead, so that she drops onto it.
std::optional<Landing> findReturn() {
    const float roof = std::trunc(std::abs(RunWorld::mapUtils->offsetYMin)) + kRoofHeight;
    return findLanding(RunWorld::player->getXY(), {-20, 200}, roof);
}

/// The bonus map covers the level, except for these, which are drawn in front of the player.
void setLevelAway(bool isAway) {
    for (Collection* star : RunWorld::collectionVector) star->setAway(isAway);
    for (Dandelion* dandelion : RunWorld::dandelionVector) dandelion->setVisible(!isAway);
    for (Petal* petal : RunWorld::petalVector) petal->setVisible(!isAway);
}

} // namespace

void GameScene::openNotePowerGate() {
    if (player->energyShown != player->energyMax || player->x <= kLeastGateX) return;
    if (player->stage == PlayerStage::Transform || player->isDown() || player->isReviveTransformPending) return;
    stage = RunStage::NotePowerGate;
    isGateOpening = true;
    mapSpeedY = 0;
}

void GameScene::settleNotePowerGate() {
    if (!std::exchange(isGateOpening, false) || stage != RunStage::NotePowerGate) return;
    // The rest of the gate's frame may have ended the map, the time or the player; she then keeps her energy for later.
    if (player->isDown() || player->stage == PlayerStage::Transform) {
        stage = RunStage::Running;
        return;
    }
    player->skeleton->pause();
    fgLayer->setVisible(false);
    whiteLayerColor->runAction(sequence(fadeIn(0.5f), delay(0.5f), call([this] { initNotePower(); }), fadeOut(0.5f)));
}

void GameScene::initNotePower() {
    stopEarthquake();
    gameLayer->addChild(notePowerLayer, {.z = kPlayerZ - 1});
    setLevelAway(true);

    player->skeleton->resume();
    player->isMagnetOn = player->isOnDevilFlower = player->isBlocked = player->isDropping = false;
    player->magnetFrames = 0;
    player->magnetEffect->removeFromParent();
    player->isNotePower = true;
    // From the depth of a pit even this leap would not reach the bonus map's floor.
    player->setXY(player->x, std::max(player->y, 0.0f));
    player->bounce(PlayerRules::kNotePowerJumpSpeed);
    stage = RunStage::NotePower;
    advanceTask(TaskKind::BonusStages);
}

void GameScene::updateNotePower() {
    if (player->energyShown <= 0) {
        stage = RunStage::NotePowerExit;
        player->skeleton->pause();
        return whiteLayerColor->runAction(
            sequence(fadeIn(0.5f), call([this] { onNotePowerEnd(); }), delay(0.5f), fadeOut(0.5f)));
    }
    player->updateEnergy(-1);
    updateOther();
    updatePlayerControl();
    player->update();
    updateSpecialCrystal();
    updateSpecialMapTile();
    collisionWithSpecialMapTile();
    collisionWithCrystal(specialCrystalVector);
    effectVector.step();
    updateNote();
    player->speed = 2 * player->baseSpeed;
    bonusBackdrop->update(mapSpeedX);
    if (specialMapUtils->isBroken) failRun();
}

void GameScene::updateSpecialCrystal() {
    specialCrystalVector.streamAll(specialMapUtils->offsetX);
    specialCrystalVector.step([](Crystal& coin) {
        coin.update();
        pullBonusCoin(coin, *player);
    });
}

void GameScene::onNotePowerEnd() {
    notePowerLayer->removeFromParent(false);
    fgLayer->setVisible(true);
    setLevelAway(false);
    bonusBackdrop->rewind();
    mapSpeedY = 0;

    player->touchDown();
    player->isNotePower = player->isOnGround = false;
    player->isDropping = true;
    player->speed = player->baseSpeed;
    player->setStage(PlayerStage::Land);
    player->makeInvincible(kReturnShieldFrames);
    player->skeleton->setOpacity(0);
    player->skeleton->resume();
    if (const auto spot = findReturn()) player->setXY(spot->feet.x, spot->feet.y);

    portal->place({.at = player->getXY() + Vec2{-20, 200}, .scale = 0.0f, .visible = true});
    portal->setRotation(90);
    portal->play(0, false);
    portal->runAction(sequence(easeSineIn(scaleTo(0.2f, 1.3f)), scaleTo(0.05f, 1)));
    stage = RunStage::PortalReturn;
}

void GameScene::updatePortal() {
    if (portal->hasRunningActions() || !portal->isComplete()) return;
    if (stage == RunStage::PortalReturn) {
        portal->runAction(popOut());
        player->skeleton->runAction(fadeIn(0.5f));
        stage = RunStage::PortalClose;
    } else {
        portal->setVisible(false);
        portal->play(0, true);
        stage = RunStage::Running;
    }
}

} // namespace game
