/*
 * Sets up a run, drives it frame by frame and cleans up after it. The constructor resets the
 * shared world before it builds layers and player, because that state outlives any one scene.
 * onFrame loads until the stage changes, then steps the run through myUpdate, which hands each
 * step to the method for the current stage. Those methods move the run on by setting the stage.
 */
#include "game/run/GameScene.h"

#include "engine/animation/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Build.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/foundation/SpineUtils.h"
#include "game/foundation/net/GameData.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/LoginScene.h"
#include "game/home/MainScene.h"
#include "game/run/Preloader.h"
#include "game/run/RunStage.h"
#include "game/run/collisions/BulletCollisions.h"
#include "game/run/hud/EndlessItemBar.h"
#include "game/run/hud/EndlessTestLabels.h"
#include "game/run/hud/LoadingScreen.h"
#include "game/run/hud/ResumeCountdown.h"
#include "game/run/hud/RunClock.h"
#include "game/run/hud/RunHud.h"
#include "game/run/hud/TutorialPanel.h"
#include "game/run/scenery/Backdrop.h"
#include "game/run/scenery/BonusBackdrop.h"
#include "game/run/story/StoryDialog.h"
#include "game/setup/ReloadScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/boss/Boss.h"
#include "game/world/boss/Bullet.h"
#include "game/world/hazards/HugeStone.h"
#include "game/world/player/Player.h"

namespace game {

namespace {

constexpr int kUiZ = 1000;

} // namespace

Ref<GameScene> GameScene::create() {
    return make<GameScene>();
}

GameScene::GameScene() {
    // The previous scene may still exist and will then skip its own clean-up, so the new one
    // starts by clearing what is shared.
    clearWorld();
    resetRunState();
    isEndlessTest = false;
    current = this;

    baseLayer = addLayer(this);
    gameLayer = addLayer(baseLayer);
    fgLayer = addLayer(baseLayer, {.z = 1});
    uiLayer = addLayer(baseLayer, {.z = kUiZ});
    // It has no parent yet, so nothing in it is drawn until it is added to one.
    notePowerLayer = make<Layer>();
    // One above the interface, so that a flash covers that too; it starts fully transparent.
    whiteLayerColor = addColorLayer(baseLayer, kWhite, {.z = kUiZ + 1, .opacity = 0});
    player = make<Player>(Globe::playerType, gameLayer);
    loadingScreen = std::make_unique<LoadingScreen>(this);
    if (LoginScene::isMemoryTest) {
        memoryLabel =
            addLabel(this, fonts::arial(20),
                     "memory info:", {.at = {100, 100}, .z = 3000, .anchor = anchor::kBottomLeft, .color = kRed});
    }

    // The attempt counts from the moment the scene is made, so a run that is abandoned counts as
    // well.
    if (!isNewcomerRun()) ++SelectMapScene::passLevelNum[SelectMapScene::levelIndex];
    HttpUtils::getInstance().saveGameData(GameData::LevelAttempts);
}

GameScene::~GameScene() {
    // When a new scene has taken over, the statics are already its own, and clearing them here
    // would wipe the run that is starting.
    if (current != this) return;
    current = nullptr;
    clearWorld();
    SpineUtils::clear();
    audio::stopAllEffects();
}

void GameScene::onEntered() {
    startInput();
}

void GameScene::onFrame(float seconds) {
    if (memoryLabel) {
        callJava("5,0,");
        memoryLabel->setText("memory info:" + LoginScene::memoryInfo);
    }
    if (stage == RunStage::Loading) {
        updateLoading();
    } else if (!player->isNotePower) {
        // Bullets move once a frame, outside the steps that catchUp may repeat.
        updateBullet();
    }
    // The stage is read again, so the run takes its first step in the same frame in which loading
    // ends.
    if (stage != RunStage::Loading) Globe::isSkipFrame ? catchUp(seconds) : myUpdate();
}

void GameScene::catchUp(float seconds) {
    elapsedTime += seconds;
    // Counting from the total time keeps fractions of a step from being lost. At sixty steps a
    // second, 0.05 seconds make 3 steps due, and a total of 0.06 still makes 3.
    const int due = static_cast<int>(elapsedTime * kFramesPerSecond);
    // Once a step has opened a panel or left the scene, the steps still owed are dropped.
    for (; runStepCount < due; ++runStepCount) {
        if (isUpdating()) myUpdate();
    }
}

void GameScene::myUpdate() {
    using enum RunStage;
    switch (stage) {
    case Running: return updateRunning();
    case Dead: return updateDeath();
    case MapEnd: return updateMapEnd();
    case NotePower: return updateNotePower();
    case PortalReturn:
    case PortalClose: return updatePortal();
    case QuitToMenu: unscheduleUpdate(); return showScene<MainScene>(Transition::Fade);
    case Restart: return leaveTo<ReloadScene>(Transition::Plain);
    case Resume:
        // Until the countdown is over, the stage stays as it is and the player's skeleton stays
        // paused.
        if (!countdown->step()) return;
        stage = player->isNotePower ? NotePower : Running;
        return player->skeleton->resume();
    case NotePowerGate:
    case NotePowerExit: // the white flash calls back
    case SceneLeaving: return;
    default:
        // The rest is sorted by the order of RunStage: before Running is the opening, from
        // TutorialJump on are the prompts, and what lies between is the ending. A new stage must
        // be placed in the right range or get a case of its own.
        if (stage < Running) return updateOpening();
        return stage >= TutorialJump ? updatePrompt() : updateEnding();
    }
}

void GameScene::onDraw(DrawNode& canvas) {
    canvas.clear();
    // Stones can fall without a boss, so they are drawn before the early return.
    for (const HugeStone* stone : hugeStoneVector) canvas.outlineRect(stone->getRect(), kRed);
    if (!boss) return;
    canvas.outlineRect(boss->getRect(), kRed);
    for (const Bullet* bullet : bulletVector) {
        // Markers are kept relative to their bullet: one at x = 10 on a bullet at x = 300 is
        // outlined at 310.
        for (const Rect& marker : bullet->markers) canvas.outlineRect(marker.movedBy(bullet->getPosition()), kRed);
    }
}

void GameScene::initNet() {
    // Takes one from the stock and saves at once, or returns false and changes nothing when there
    // is none left.
    const auto spend = [](int item) {
        if (HttpUtils::itemNum[item] <= 0) return false;
        --HttpUtils::itemNum[item];
        HttpUtils::getInstance().saveGameData(GameData::Items);
        return true;
    };
    if (spend(0)) player->setStage(PlayerStage::Transform);
    player->hasMagnetItem = spend(2);
    player->hasEnergyItem = spend(3);
    player->hasScoreItem = spend(4);
    player->hasSpareItem = spend(5);
    if (gameMode == GameMode::Race) HttpUtils::getInstance().playJingling();
}

} // namespace game
