/*
 * Asks one of four yes-or-no questions and carries out the answer. Ok goes through two steps:
 * `confirm` reacts at once and starts the marker's burst, and `answer` follows when the burst is
 * over. The two offers are settled in the first step, the questions about the run in the second.
 */
#include "game/home/ChooseScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/home/YesNoRow.h"
#include "game/home/rules/MaxLevelOffer.h"
#include "game/run/GameScene.h"
#include "game/setup/PauseScene.h"
#include "game/widgets/MirroredPanel.h"
#include "game/widgets/SelectionMarker.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int kDimOpacity = 1;
constexpr YesNoRow::Style kRowStyle{.spacing = 120, .slideSeconds = 0.3f, .glowSeconds = 0.5f};

} // namespace

Ref<ChooseScene> ChooseScene::create() {
    return make<ChooseScene>();
}

// `question` has already been copied from `chooseTag` here, so a later change of the tag does not
// affect an open panel.
ChooseScene::ChooseScene() : panel(addPopUp(kDimOpacity)) {
    addMirroredPanel(panel, "chooseScene/ui/chooseBg1.png", {.at = {10, 20}});
    auto* board = addMirroredPanel(panel, "chooseScene/ui/chooseBg.png", {.at = {10, 20}, .z = 1});
    const auto [width, height] = board->getContentSize();

    const Vec2 titlePosition{width * 0.5f, height * 0.6f};
    // Both offers share title 2, while the other questions use their own number, 0 or 1, as the
    // title's.
    addSprite(board, fmt::format("chooseScene/ui/title{}.png", isOffer() ? 2 : question), {.at = titlePosition});
    if (question == kOfferAfterFailure) addSprite(board, "chooseScene/ui/titleTemp.png", {.at = titlePosition});
    choice = board->addChild(make<YesNoRow>(kRowStyle), {.at = {width * 0.25f + kRowStyle.spacing, height * 0.35f}});
    keyHint = isOffer() ? addKeyHint(panel) : addKeyHintOverRun(panel);
    startInput();
}

void ChooseScene::onFrame(float) {
    // At most one branch runs in a frame. Keys are read only when the panel and the row are at
    // rest and nothing is confirmed yet, so Ok cannot confirm twice.
    if (isClosing())
        closeWhenDone(panel);
    else if (isConfirming && !choice->getMarker()->hasRunningActions())
        answer();
    else if (!isConfirming && !panel->hasRunningActions() && !choice->isSliding())
        readKeys();
    keyReset();
}

void ChooseScene::readKeys() {
    keyHint->setVisible(true);
    if (isKeyPressed(RemoteKey::Ok))
        confirm();
    else if (isKeyPressed(RemoteKey::Left))
        slide(true);
    else if (isKeyPressed(RemoteKey::Right))
        slide(false);
}

void ChooseScene::slide(bool toYes) {
    choice->select(toYes);
    Globe::playEffect(sound::kSelect);
}

void ChooseScene::confirm() {
    Globe::playEffect(sound::kClick);
    // The purchase is tried before anything moves. If it fails, the method ends here and the panel
    // stays open for another choice; with "no", `buyMaxLevel` is not called.
    if (isOffer() && choice->isYes() && !buyMaxLevel()) return;
    choice->getMarker()->burstAway();
    isConfirming = true;
}

void ChooseScene::answer() {
    removeTipsBg(panel);
    keyHint->setVisible(false);
    // An offer was already settled in `confirm`.
    if (isOffer()) return;

    if (choice->isYes())
        GameScene::stage = question == kQuitRun ? RunStage::QuitToMenu : RunStage::Restart;
    else
        openOverlay(PauseScene::create());
}

} // namespace game
