/*
 * Shows the pause panel over a run and turns the selected button into a resume, a restart or a
 * quit. The marker stays put and the whole row of buttons slides beneath it. Keys are read only in
 * Idle; a slide or the burst of a chosen button has to end before the next thing happens. Resuming
 * takes effect through GameScene::stage, while the other two choices first open a question over
 * this panel.
 */
#include "game/setup/PauseScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/home/ChooseScene.h"
#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/levels/TaskRows.h"
#include "game/widgets/MirroredPanel.h"
#include "game/widgets/Motions.h"
#include "game/widgets/SelectionMarker.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr float kButtonSpacing = 150;
constexpr float kUnselectedScale = 0.7f;
constexpr float kSlideSeconds = 0.3f;
/// The run stays in plain sight.
constexpr int kDimOpacity = 1;

} // namespace

Ref<PauseScene> PauseScene::create() {
    return make<PauseScene>();
}

PauseScene::PauseScene() {
    frame = addPopUp(kDimOpacity);
    auto* panel = addMirroredPanel(frame, "pauseScene/ui/pauseBg.png", {.at = {10, 10}});
    addLevel(panel);
    addButtons(panel);
    keyHint = addKeyHintOverRun(frame);
    startInput();
}

void PauseScene::addLevel(Node* panel) {
    const auto [w, h] = panel->getContentSize();
    addSprite(panel, "pauseScene/ui/pauseTitle.png", {.at = {0.5f * w, 0.73f * h}});
    addSprite(panel, sceneryPicture(SelectMapScene::mapIndex), {.at = {0.5f * w, 0.58f * h}});
    // An endless run has no level tasks, so its panel ends with the scenery.
    if (GameScene::gameMode == GameMode::Endless) return;
    addTaskRows(panel, SelectMapScene::levelIndex,
                {.mainY = 0.46f * h,
                 .branchY = 0.42f * h,
                 .iconX = 0.21f * w + 10,
                 .textX = 0.25f * w,
                 .barX = 0.4f * w,
                 .checkX = 0.565f * w,
                 .stonesX = 0.63f * w,
                 .hint = {0.5f * w, 0.39f * h},
                 .hintFont = fonts::wb()});
}

void PauseScene::addButtons(Node* panel) {
    const auto [w, h] = panel->getContentSize();
    for (int i = 0; i < kButtonCount; ++i) {
        buttons[i] = addSprite(panel, fmt::format("pauseScene/ui/btn{}.png", i),
                               {.at = {0.3f * w + 3 + kButtonSpacing * i, 0.26f * h},
                                .z = 2,
                                .anchor = anchor::kBottom,
                                .scale = i == selected ? 1 : kUnselectedScale,
                                .cascade = true});
        addSprite(buttons[i], fmt::format("pauseScene/ui/btn{}_title.png", i), {.at = {buttons[i]->getWidth() / 2, 0}});
    }
    // Sits over the button selected at the start, kResume: its x is 0.3w + 3 + 150, against 0.3w +
    // 152 here. A new button spacing or first selection has to move the marker as well.
    marker = panel->addChild(make<SelectionMarker>(), {.at = {0.3f * w + 152, 0.328f * h}, .scale = 0.52f});
}

void PauseScene::onFrame(float) {
    if (closeWhenDone(frame)) return;
    // The selected button can speak for all three, since in a slide they move for the same time.
    const bool isButtonStill = !buttons[selected]->hasRunningActions();
    switch (state) {
    case State::Idle:
        // No keys while the panel is still popping up or already shrinking.
        if (!isClosing() && !frame->hasRunningActions()) readKeys();
        break;
    case State::Sliding:
        marker->setVisible(isButtonStill);
        if (isButtonStill) state = State::Idle;
        break;
    case State::Chosen:
        if (isButtonStill) actOnChoice();
        break;
    }
    keyReset();
}

// Starts a slide or a choice and leaves its completion to onFrame. The checks against kQuit and
// kRestart keep `selected` a valid index into the buttons.
void PauseScene::readKeys() {
    keyHint->setVisible(true);
    if (isKeyPressed(RemoteKey::Ok)) {
        Globe::playEffect(sound::kClick);
        marker->showSparkle(false);
        buttons[selected]->runAction(burst());
        state = State::Chosen;
    } else if (isKeyPressed(RemoteKey::Left)) {
        Globe::playEffect(sound::kSelect);
        if (selected > kQuit) slide(-1);
    } else if (isKeyPressed(RemoteKey::Right) && selected < kRestart) {
        Globe::playEffect(sound::kSelect);
        slide(+1);
    }
}

// The row moves against the direction: with +1 each button goes 150 to the left, so the one that
// was right of the marker lands beneath it. The moves are relative, so a slide must start with the
// buttons at rest, which Idle ensures. The caller checks that there is a button on that side.
void PauseScene::slide(int direction) {
    selected += direction;
    for (int i = 0; i < kButtonCount; ++i)
        buttons[i]->runAction(spawn(moveBy(kSlideSeconds, {-direction * kButtonSpacing, 0}),
                                    scaleTo(kSlideSeconds, i == selected ? 1 : kUnselectedScale)));
    marker->setVisible(false);
    state = State::Sliding;
}

void PauseScene::actOnChoice() {
    if (selected == kResume) {
        // The stage changes at once, while the panel is still shrinking.
        GameScene::stage = RunStage::Resume;
    } else {
        // This panel shrinks beneath the question and finishes closing once that has been answered.
        ChooseScene::chooseTag = selected == kQuit ? ChooseScene::kQuitRun : ChooseScene::kRestartRun;
        openOverlay(ChooseScene::create());
    }
    removeTipsBg(frame);
    keyHint->setVisible(false);
    // Idle reads no keys once the panel is closing, so the choice is carried out only once.
    state = State::Idle;
}

} // namespace game
