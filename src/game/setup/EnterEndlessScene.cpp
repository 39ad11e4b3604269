/*
 * Sells potions for star diamonds and starts an endless run, in a panel over the lobby. One row
 * number steers it: 0 to 2 are the potions and 3 is the start button, so OK either buys the
 * selected potion or goes on to the choice of role. While a purchase is being shown, the keys
 * belong to the award and the rows don't react. The owned potions are kept in a static array, so
 * they outlast the panel.
 */
#include "game/setup/EnterEndlessScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/setup/SelectRoleScene.h"
#include "game/setup/endless/PotionAward.h"
#include "game/setup/rules/LevelTable.h"
#include "game/widgets/Motions.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace game {
namespace {

// Rows run downwards 130 apart, at y 92, -38 and -168.
constexpr Vec2 placeOfRow(int row) {
    return {108, 92 - 130 * row};
}

/// Sends a spark round the highlight's rounded edge for ever.
void initParticle(Node* highlight) {
    constexpr float kBend = 0.45f;
    constexpr float kStraight = 4.5f;

    // The curves end at absolute points and the straight moves are relative, so the two have to
    // fit: 65 + 564 = 629 is where the right-hand bend begins. The round ends at its start, {15,
    // 73}, so the loop repeats without a jump. One round takes 4 * 0.45 + 2 * 4.5 = 10.8 seconds.
    addParticles(highlight, "talentScene/elements/xxmflz.plist", {.at = {15, 73}})
        ->runAction(loop(bezierTo(kBend, {15, 43}, {40, 13}, {65, 13}), moveBy(kStraight, {564, 0}),
                         bezierTo(kBend, {654, 13}, {679, 43}, {679, 73}),
                         bezierTo(kBend, {679, 103}, {654, 133}, {629, 133}), moveBy(kStraight, {-564, 0}),
                         bezierTo(kBend, {40, 133}, {15, 103}, {15, 73})));
}

} // namespace

Ref<EnterEndlessScene> EnterEndlessScene::create() {
    return make<EnterEndlessScene>();
}

EnterEndlessScene::EnterEndlessScene() {
    frame = addPopUp();
    keyHint = addKeyHint(frame);
    auto* rows = addNode(frame, {.at = {10, 50}});
    addSprite(rows, "endlessScene/ui/buyPropPlayer.png", {.at = {-375, -43}});
    for (int potion = 0; potion < kPotionCount; ++potion) addRow(rows, potion);
    startButton = addLoopingArmature(rows, "endlessScene/elements/gamestar.ExportJson", {.at = {18, -298}});
    highlight = addSprite(rows, "endlessScene/ui/propTip.png", {.at = placeOfRow(row), .z = 3});
    highlight->runAction(glow());
    initParticle(highlight);
    startInput();
}

void EnterEndlessScene::addRow(Node* rows, int potion) {
    auto* card = addSprite(rows, "endlessScene/ui/propBg.png", {.at = placeOfRow(potion), .z = 2});
    const float h = card->getHeight();
    auto* picture = addSprite(card, fmt::format("endlessScene/ui/propShow{}.png", potion), {.at = {100, h / 2}});
    countLabels[potion] = addLabel(picture, fonts::wb27(), std::to_string(endlessProp[potion]),
                                   {.at = {80, 5}, .anchor = anchor::kBottomLeft});
    addSprite(card, fmt::format("endlessScene/ui/propTitle{}.png", potion),
              {.at = {190, 0.75f * h}, .anchor = anchor::kLeft});
    addLabel(card, fonts::wb27(), propDesc[potion], {.at = {190, 0.35f * h}, .anchor = anchor::kLeft});
    addLabel(card, fonts::wb27(), std::to_string(propPrice[potion]), {.at = {580, 0.73f * h}});
}

void EnterEndlessScene::onFrame(float) {
    // Comes first, so that nothing below touches a panel that has finished closing.
    if (closeWhenDone(frame)) return;
    if (award)
        stepAward();
    else if (!isClosing() && !frame->hasRunningActions())
        readKeys();
    keyReset();
}

void EnterEndlessScene::readKeys() {
    keyHint->setVisible(true);
    // Written again on each call, so a purchase shows up, and so do counts that change after the
    // panel was built.
    for (int i = 0; i < kPotionCount; ++i) countLabels[i]->setNumber(endlessProp[i]);

    if (isKeyPressed(RemoteKey::Ok)) {
        Globe::playEffect(sound::kClick);
        if (row != kStartRow) return buy();
        setUpEndlessRun();
        showScene<SelectRoleScene>();
    } else if (isKeyPressed(RemoteKey::Up)) {
        select(row - 1);
    } else if (isKeyPressed(RemoteKey::Down)) {
        select(row + 1);
    } else if (isKeyPressed(RemoteKey::Back)) {
        Globe::playEffect(sound::kCancel);
        keyHint->setVisible(false);
        removeTipsBg(frame);
    }
}

void EnterEndlessScene::select(int newRow) {
    Globe::playEffect(sound::kSelect);
    // Up on the first row asks for -1 and stays at 0; Down on the start button asks for 4 and
    // stays at 3.
    row = std::clamp(newRow, 0, kStartRow);
    // The start button shows its selection by its own animation, so the highlight is hidden there.
    highlight->place({.at = placeOfRow(row), .visible = row != kStartRow});
    startButton->play(row == kStartRow ? 1 : 0, true);
}

// Needs a potion row, since kStartRow lies past the end of the price and potion arrays; readKeys
// sees to that. If the diamonds can't be spent, nothing changes and no award is shown.
void EnterEndlessScene::buy() {
    if (!spendStarDiamonds(propPrice[row])) return;
    ++endlessProp[row];
    // Saved in one call, so that the potion and its payment go together.
    HttpUtils::getInstance().saveGameData({GameData::EndlessProps, GameData::Items});
    award = addChild(make<PotionAward>(row), {.z = 1000});
}

// Takes the award through its stages: wait until it is still, let OK dismiss it, wait until it is
// still again, then remove it. The pointer is cleared as the node is removed, which gives the keys
// back to the rows on the next frame.
void EnterEndlessScene::stepAward() {
    if (!award->isStill()) return;
    if (award->isDismissed())
        std::exchange(award, nullptr)->removeFromParent();
    else if (isKeyPressed(RemoteKey::Ok))
        award->dismiss();
}

} // namespace game
