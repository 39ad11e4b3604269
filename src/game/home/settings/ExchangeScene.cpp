/*
 * Runs the code entry as a small state machine. In the input stage, keys move a selection over the
 * code box, the confirm button and two rows of keypad, and typed characters collect in the `code`
 * label itself. Confirming sends that text and waits until the server connection is idle; the
 * answer is then read from the class's statics. Acceptance pays the rewards and opens the reward
 * box, while a refusal floats up and fades before input resumes.
 */
#include "game/home/settings/ExchangeScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/BoxAniScene.h"
#include "game/home/rules/AwardCodes.h"
#include "game/widgets/Motions.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

constexpr int kColumns = 6;
// The two rows match `kUpperKeys` and `kLowerKeys`, so a selected row less `kUpperKeys` is the
// index here.
constexpr Grid<char, 2, kColumns> kKeypad{{
    {'0', '1', '2', '3', '4', awardCodes::kDeleteKey},
    {'5', '6', '7', '8', '9', awardCodes::kClearKey},
}};

Vec2 keyPosition(int keyRow, int column) {
    // Columns are 100 apart and rows 90, going down. Key row 1, column 2 gives x = 200 - 250 = -50
    // and y = -50 - 90 = -140.
    return {100 * column - 250, -50 - 90 * keyRow};
}

std::string signOf(char key) {
    if (key == awardCodes::kDeleteKey) return "setScene/ui/space.png";
    if (key == awardCodes::kClearKey) return "setScene/ui/clear.png";
    return fmt::format("setScene/ui/{}.png", key);
}

} // namespace

Ref<ExchangeScene> ExchangeScene::create() {
    return make<ExchangeScene>();
}

ExchangeScene::ExchangeScene() : panel(addTipsBg(3)), keyHint(addKeyHint(panel)) {
    addSprite(panel, "setScene/ui/boxTitle.png", {.at = {0, 250}});
    addSprite(panel, "setScene/ui/box.png", {.at = {20, 160}});
    boxHighlight = addSprite(panel, "setScene/ui/boxTip.png", {.at = {20, 160}});
    addSprite(panel, "setScene/ui/sure.png", {.at = {30, 70}});
    confirmHighlight = addSprite(panel, "setScene/ui/sureTip.png", {.at = {30, 70}, .visible = false});
    addSprite(panel, "setScene/ui/prizes.png", {.at = {0, -232}});
    addKeypad();
    code = addLabel(panel, fonts::arial(30), "", {.at = {30, 158}});
    // Opacity cascades, so fading this node in `showRefusal` fades the text inside it.
    refusal = addNode(panel, {.z = 100, .cascade = true});
    startInput();
}

void ExchangeScene::addKeypad() {
    for (int keyRow = 0; keyRow < std::ssize(kKeypad); ++keyRow)
        for (int i = 0; i < kColumns; ++i) {
            auto* key = addSprite(panel, "setScene/ui/btn.png", {.at = keyPosition(keyRow, i), .scale = 0.8f});
            addSprite(key, signOf(kKeypad[keyRow][i]), {.at = key->getCentre()});
        }
    marker = addSprite(panel, "mainScene/ui/index.png", {.z = 5, .scale = 0.4f, .visible = false});
}

void ExchangeScene::onFrame(float) {
    switch (stage) {
    case Stage::Input:
        if (!isClosing() && !panel->hasRunningActions()) readKeys();
        closeWhenDone(panel);
        break;
    case Stage::AwaitingAnswer:
        if (HttpUtils::getInstance().isIdle) takeAnswer();
        break;
    case Stage::Answered:
        // After an accepted code nothing runs on `refusal`, so input returns on the next frame
        // handled here. After a refusal it waits out the two seconds of the message.
        if (!refusal->hasRunningActions()) stage = Stage::Input;
        break;
    }
    // Runs in all stages, so a press made while waiting for the answer is dropped and not acted on
    // later.
    keyReset();
}

void ExchangeScene::readKeys() {
    keyHint->setVisible(true);
    // The box and the button have no columns. There a sideways press leaves `column` alone, so
    // going back down to the keypad lands on the column last used.
    const int sideStep = row >= kUpperKeys ? 1 : 0;
    if (isKeyPressed(RemoteKey::Ok)) {
        choose();
    } else if (isKeyPressed(RemoteKey::Left)) {
        select(row, column - sideStep);
    } else if (isKeyPressed(RemoteKey::Right)) {
        select(row, column + sideStep);
    } else if (row > kCodeBox && isKeyPressed(RemoteKey::Up)) {
        select(row - 1, column);
    } else if (row < kLowerKeys && isKeyPressed(RemoteKey::Down)) {
        select(row + 1, column);
    } else if (isKeyPressed(RemoteKey::Back)) {
        Globe::playEffect(sound::kCancel);
        removeTipsBg(panel);
        keyHint->setVisible(false);
    }
}

void ExchangeScene::select(int newRow, int newColumn) {
    row = newRow;
    // The ends do not wrap: Right on column 5 stays on 5.
    column = std::clamp(newColumn, 0, kColumns - 1);
    boxHighlight->setVisible(row == kCodeBox);
    confirmHighlight->setVisible(row == kConfirmButton);
    // The glow starts afresh from full brightness, so that the eye can follow quick presses.
    marker->place({.at = keyPosition(row - kUpperKeys, column), .opacity = kOpaque, .visible = row >= kUpperKeys});
    // The old glow must stop first, or it would go on changing the marker together with the new
    // one.
    marker->stopAllActions();
    marker->runAction(glow());
    Globe::playEffect(sound::kSelect);
}

void ExchangeScene::choose() {
    Globe::playEffect(sound::kClick);
    if (row >= kUpperKeys) {
        // The label's text is the only copy of the code: `typed` receives it with the key pressed,
        // and the result replaces it.
        code->setText(awardCodes::typed(code->getText(), kKeypad[row - kUpperKeys][column]));
    } else if (row == kConfirmButton) {
        HttpUtils::getInstance().getAwardCDKEY(code->getText());
        stage = Stage::AwaitingAnswer;
    }
}

void ExchangeScene::takeAnswer() {
    // Set before the branch, since both outcomes leave the waiting stage. Otherwise the next idle
    // frame would take the same answer again and pay twice.
    stage = Stage::Answered;
    if (!canGet) return showRefusal();

    const auto rewards = awardCodes::acceptedRewards();
    payOut(rewards);
    openOverlay(BoxAniScene::create(rewards));
}

void ExchangeScene::showRefusal() {
    // The previous message has faded but is still a child; left in place, it would show again when
    // the opacity is restored below.
    refusal->removeAllChildren();
    // Outlined, because it rises across the keys and buttons.
    refusal->addChild(Globe::addTextByStroke(failDesc, "fonts/arial.ttf", 30, kGreen, 2), {.cascade = true});
    refusal->place({.at = {20, -20}, .opacity = kOpaque});
    refusal->runAction(spawn(moveBy(2, {0, 200}), fadeOut(2)));
}

} // namespace game
