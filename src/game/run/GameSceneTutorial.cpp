/*
 * Decides in each running frame whether a prompt should stop the run, and handles the keys while
 * one is up. checkPrompts opens prompts through openPrompt, which changes the stage and pauses the
 * player's skeleton; updatePrompt reads the answer, and closePrompt undoes both. The pending flags
 * in lessons chain the jump prompts: answering one arms the next, which opens while she is
 * falling.
 */
#include "game/run/GameScene.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Build.h"
#include "game/foundation/MyArmature.h"
#include "game/foundation/RemoteKey.h"
#include "game/foundation/net/GameData.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/home/MenuScene.h"
#include "game/run/RunStage.h"
#include "game/run/RunTasks.h"
#include "game/run/hud/TutorialPanel.h"
#include "game/world/WorldConstants.h"
#include "game/world/map/MyMap.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

#include <string>
#include <utility>

// Prompts hold the run until their key is pressed: the newcomer's lessons, and the picture that explains an element
// once.

namespace game {

namespace {

constexpr int kOpeningPromptFrame = 50;
constexpr int kHoldUpDelay = 5;

/// By `Sighting`, from 1.
constexpr std::string_view kSightingPictures[] = {"collectIcon", "noteIcon",     "shellIcon", "crabIcon",
                                                  "spiderIcon",  "followerIcon", "energyIcon"};

} // namespace

void GameScene::checkPrompts() {
    lessons.tutorialFrameCount = nextFrame(lessons.tutorialFrameCount);
    // True for a single count, so a prompt that openPrompt refuses in this frame is not tried
    // again in the next.
    const bool isOpening = lessons.tutorialFrameCount == kOpeningPromptFrame;
    if (!isNewcomerRun()) {
        if (isOpening && mapUtils->mapIndex == kNightStorm) showFirstSighting(Sighting::Lightning);
        return;
    }
    if (isOpening && jumpLesson() == JumpLesson::None) openPrompt(RunStage::TutorialKeys);
    if (lessons.canQuitTutorial && !player->isDown() && isKeyPressed(RemoteKey::Back)) {
        openPrompt(RunStage::TutorialQuitAsk);
        // Without this the same press of Back could be read by updatePrompt as the answer that
        // closes the question.
        keyReset();
    }
    player->isInvincible = true;
    // Renewed on each pass of a newcomer run instead of being given a long count once.
    player->invincibleFrames = 1;
    if (player->jumpSpeed != 0 && player->fall() > 0) checkFallingPrompts();
}

void GameScene::checkFallingPrompts() {
    // The flag is cleared even if openPrompt refuses, so each reminder gets one try. The order
    // matters after the fly lesson, which arms two flags: the high jump prompt comes first, and
    // the hold-up prompt opens on the fifth falling frame counted after it.
    if (std::exchange(lessons.isJumpAgainPending, false)) {
        openPrompt(RunStage::TutorialJumpAgain);
    } else if (std::exchange(lessons.isHighJumpPending, false)) {
        // Shares the stage of the jump-again prompt, so the panel is changed only once that has
        // really opened.
        if (openPrompt(RunStage::TutorialJumpAgain)) tutorialPanel->showHighJump();
    } else if (lessons.isHoldUpPending && ++lessons.holdUpDelayFrames == kHoldUpDelay) {
        lessons.isHoldUpPending = false;
        lessons.holdUpDelayFrames = 0;
        openPrompt(RunStage::TutorialHoldUp);
    }
}

bool GameScene::openPrompt(RunStage prompt) {
    // Not while loading, at the map's end, or in a frame that has already stopped the run for something else.
    if (stage != RunStage::Running || !isUpdating() || player->isDown()) return false;
    // A first sighting shows its own sprite and needs no panel. Other prompts are refused without
    // one, before anything has been paused.
    if (prompt != RunStage::FirstSighting) {
        if (!tutorialPanel) return false;
        tutorialPanel->show(prompt);
    }
    player->skeleton->pause();
    stage = prompt;
    return true;
}

void GameScene::showFirstSighting(Sighting sighting) {
    bool& isDue = MainScene::tutorial[static_cast<int>(sighting)];
    // The flag is cleared only after the prompt has opened, so a refused sighting stays due for
    // another time.
    if (!isDue || !openPrompt(RunStage::FirstSighting)) return;
    isDue = false;
    if (page) page->removeFromParent();
    const std::string picture =
        fmt::format("gameScene/tutorial/{}.png", kSightingPictures[static_cast<int>(sighting) - 1]);
    page = addSprite(uiLayer, picture, {.at = kScreenCentre, .z = 210});
}

void GameScene::updatePrompt() {
    using enum RunStage;
    const auto isLeavePressed = [this] { return isAnyKeyPressed({RemoteKey::Ok, RemoteKey::Up, RemoteKey::Right}); };
    switch (stage) {
    case TutorialKeys:
    case FirstSighting:
        if (!isKeyPressed(RemoteKey::Ok)) return;
        // The flag was cleared in memory when the picture opened; the upload waits for the answer.
        if (stage == FirstSighting) HttpUtils::getInstance().saveGameData(GameData::Tutorial);
        closePrompt();
        return keyReset();
    case TutorialDash:
        if (!isKeyPressed(RemoteKey::Right)) return;
        // Closed first, so that the dash starts with the stage back at Running and the skeleton
        // moving.
        closePrompt();
        dash();
        lessons.canQuitTutorial = true;
        return keyReset();
    case TutorialQuitAsk:
        if (isLeavePressed()) return leaveTo<MainScene>();
        if (isKeyPressed(RemoteKey::Back)) closePrompt();
        return keyReset();
    case TutorialExit:
        if (isLeavePressed()) leaveTo<MenuScene>();
        return;
    default:
        // The jump lessons and their reminders all end up here, since each is answered with Up.
        if (isKeyPressed(RemoteKey::Up)) answerJumpPrompt();
    }
}

void GameScene::answerJumpPrompt() {
    if (stage == RunStage::TutorialDoubleJump) lessons.isJumpAgainPending = true;
    if (stage == RunStage::TutorialFly) lessons.isHighJumpPending = lessons.isHoldUpPending = true;
    // The hold-up lesson keeps the key state, because a reset would forget that Up is being held.
    if (stage != RunStage::TutorialHoldUp) keyReset();
    // Must follow the tests above, since it overwrites the stage they compare.
    closePrompt();
    pressUp(JumpLesson::All);
}

void GameScene::closePrompt() {
    if (tutorialPanel) tutorialPanel->hide();
    if (page) page->removeFromParent();
    player->skeleton->resume();
    stage = RunStage::Running;
}

void GameScene::updateClosingPage() {
    banner->setVisible(false);
    tutorialPanel->show(RunStage::LevelClear);
    if (!isAnyKeyPressed({RemoteKey::Ok, RemoteKey::Up, RemoteKey::Right})) return;
    tutorialPanel->hide();
    saveNewcomerTask();
    leaveTo<MainScene>();
}

} // namespace game
