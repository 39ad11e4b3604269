/*
 * Builds the run a step per call and hands over to the story. updateLoading counts the calls:
 * numbered steps create the maps, HUD, boss and other parts, and the steps between them let the
 * preloader load its next piece. The order matters, since the backdrop needs the level map and
 * preScroll needs both the map and the player. The last step drops the loading helpers and either
 * starts the story or, if a map is broken, fails the run.
 */
#include "game/run/GameScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/run/Preloader.h"
#include "game/run/RunStage.h"
#include "game/run/collisions/GroundCollisions.h"
#include "game/run/hud/EndlessTestLabels.h"
#include "game/run/hud/LoadingScreen.h"
#include "game/run/hud/ResumeCountdown.h"
#include "game/run/hud/RunClock.h"
#include "game/run/hud/RunHud.h"
#include "game/run/hud/TutorialPanel.h"
#include "game/run/scenery/Backdrop.h"
#include "game/run/scenery/BonusBackdrop.h"
#include "game/run/story/StoryDialog.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/Pictures.h"
#include "game/world/WorldConstants.h"
#include "game/world/boss/Boss.h"
#include "game/world/map/MyMap.h"
#include "game/world/player/Player.h"
#include "game/world/terrain/LightBush.h"
#include "game/world/terrain/StoneBridge.h"

#include <algorithm>

// Loading takes a hundred frames, with the heavy steps far apart, so that the heroine on the loading screen keeps
// running.

namespace game {

namespace {

constexpr int kLastStep = 100;
constexpr int kPreScrollRounds = 100;
constexpr Vec2 kDropInPoint{-100, 400};

} // namespace

void GameScene::updateLoading() {
    // The counter rises first, so the first call runs step 1 and creates the preloader that the
    // default branch relies on. Moving a step means checking what it uses: the level map exists
    // from step 24 on, and the clock and boss of step 36 depend on the gameMode that step may
    // change.
    switch (++loadingStep) {
    case 1:
        preloader = std::make_unique<Preloader>();
        if (!isNewcomerRun()) story = std::make_unique<StoryDialog>(baseLayer);
        break;
    case 20: Globe::seedRandom(); break;
    case 22:
        // Hidden but already looping, so that later phases only have to place it and make it
        // visible.
        portal = addElementArmature(uiLayer, "shikongmen", {.z = 10, .anchor = anchor::kCentre, .visible = false});
        portal->play(0, true);
        break;
    case 24: loadLevelMap(); break;
    case 26: loadBonusMap(); break;
    case 28:
        blackLayerColor = addColorLayer(baseLayer, kBlack, {.z = whiteLayerColor->getZOrder(), .opacity = 0});
        break;
    case 30: backdrop = std::make_unique<Backdrop>(*mapUtils); break;
    case 36:
        bossWinLayerColor = addColorLayer(uiLayer, kWhite, {.z = 100, .opacity = 0});
        if (gameMode == GameMode::Timed) clock = std::make_unique<RunClock>(uiLayer, SelectMapScene::levelIndex);
        if (isEndless() && isEndlessTest) testLabels = std::make_unique<EndlessTestLabels>(uiLayer);
        // The chosen boss is forced into the range 0 to 2 before the cast, so -1 becomes 0 and 5
        // becomes 2.
        if (gameMode == GameMode::Boss)
            boss = make<Boss>(fgLayer, static_cast<BossType>(std::clamp(SelectMapScene::bossType, 0, 2)));
        break;
    case 40: hud = std::make_unique<RunHud>(uiLayer, *player); break;
    case 52: countdown = std::make_unique<ResumeCountdown>(this); break;
    case 54:
        if (isNewcomerRun()) tutorialPanel = std::make_unique<TutorialPanel>(uiLayer);
        break;
    case 60: player->initPlayerEffect(); break;
    case 80: preScroll(); break;
    case 90:
        // Out of the scene, so that the HUD's own entrance waits for the story's end.
        uiLayer->removeFromParent(false);
        // closeStory puts both layers back under baseLayer.
        fgLayer->removeFromParent(false);
        break;
    case 93:
        if (story) story->raiseCurtain();
        break;
    // Returns instead of breaking, because finishLoading clears loadingScreen and the showPercent
    // call below would then go through a null pointer.
    case kLastStep: return finishLoading();
    default: preloader->loadNext();
    }
    loadingScreen->showPercent(loadingStep);
}

void GameScene::loadLevelMap() {
    mapUtils = std::make_unique<MyMap>();
    if (isNewcomerRun()) {
        // A newcomer's run is plain whatever mode was chosen before. This is settled at step 24,
        // so step 36 creates neither a clock nor a boss for it.
        gameMode = GameMode::Plain;
        mapUtils->create(-1, kFireflyForest, MapType::Tutorial, gameLayer);
    } else {
        mapUtils->create(SelectMapScene::levelIndex, SelectMapScene::mapIndex,
                         isEndless() ? MapType::Endless : MapType::Level, gameLayer);
    }
    mapUtils->offsetX = -640;
    mapUtils->offsetY = -108;
    // playerX and playerY are kept beside the player's own position, so both are set to the same
    // point. It lies left of x 0, from where she comes in.
    playerX = kDropInPoint.x;
    playerY = kDropInPoint.y;
    player->setXY(playerX, playerY);
}

void GameScene::loadBonusMap() {
    specialMapUtils = std::make_unique<MyMap>();
    specialMapUtils->create(-1, -1, MapType::Bonus, notePowerLayer);
    specialMapUtils->offsetX = -100;
    specialMapUtils->offsetY = -50;
    bonusBackdrop = std::make_unique<BonusBackdrop>(notePowerLayer);
}

// Runs the level for a hundred rounds behind the loading screen, so that the scenery is already in
// place when the first frame is shown. In each round the map moves before anything is streamed,
// because streaming goes by offsetX. Light bushes and stone bridges are streamed by hand, since
// the update methods called here don't cover them.
void GameScene::preScroll() {
    player->setStage(PlayerStage::Run);
    for (int round = 0; round < kPreScrollRounds; ++round) {
        mapUtils->mapMove(mapSpeedX, mapSpeedY);
        stage = RunStage::Loading; // a very short map is at its end already
        updateMapMove();
        updateTile();
        updateCrystal();
        updateNote();
        updateHall();
        lightBushVector.streamOne(mapUtils->offsetX);
        lightBushVector.step();
        stoneBridgeVector.streamOne(mapUtils->offsetX);
        stoneBridgeVector.step();
    }
}

void GameScene::finishLoading() {
    loadingScreen = nullptr;
    preloader = nullptr;
    stage = RunStage::StoryDialog;
    // isBroken is checked on both maps, as the bonus map may be entered later in the run.
    if (!mapUtils->isBroken && !specialMapUtils->isBroken) return;
    // The layers have been out of the scene since step 90, and closeStory puts them back. Without
    // it the banner of failRun would be added to a uiLayer that isn't shown. failRun comes last,
    // so that its stage replaces StoryDialog.
    closeStory();
    failRun();
}

} // namespace game
