/*
 * Runs the settings panel, whose `stage` decides what a frame does: read keys, wait for the row to
 * finish scrolling, or roll the credits. The marker stays put and the row of buttons moves beneath
 * it, so `selected` and the row's offset must change together. Choosing a button opens another
 * overlay, toggles the sound, starts the tutorial run or puts the credits on top.
 */
#include "game/home/settings/SetScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/home/NameScene.h"
#include "game/home/settings/Credits.h"
#include "game/home/settings/ExchangeScene.h"
#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/widgets/MirroredPanel.h"
#include "game/widgets/SelectionMarker.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr float kButtonSpacing = 252;
constexpr float kRowY = 272;

} // namespace

Ref<SetScene> SetScene::create() {
    return make<SetScene>();
}

SetScene::SetScene() : panel(addPopUp(1)), keyHint(addKeyHint(panel)) {
    onEnter = true;
    addMirroredPanel(panel, "setScene/ui/bg1.png");
    Node* band = addMirroredPanel(panel, "setScene/ui/bg.png", {.z = 1});
    row = addNode(band, {.z = 2});
    for (int i = kNickname; i <= kCredits; ++i)
        buttons.push_back(
            addSprite(row, pictureOf(i), {.at = {i * kButtonSpacing + 38, kRowY}, .anchor = anchor::kLeft}));
    // The marker hangs on the band and not on the row, so scrolling does not carry it along. With
    // button 2 selected it stands at 2 * 252 + 150 = 654, and that button's left edge at 542.
    marker = band->addChild(make<SelectionMarker>(), {.at = {selected * kButtonSpacing + 150, kRowY}, .z = 1});
    startInput();
}

std::string SetScene::pictureOf(int button) {
    // The sound button has a picture for each state: `{:d}` prints the flag as 0 or 1, giving
    // `btn3_0` or `btn3_1`.
    if (button == kSound) return fmt::format("setScene/icon/btn3_{:d}.png", Globe::isPlaySound);
    return fmt::format("setScene/icon/btn{}.png", button);
}

void SetScene::onFrame(float) {
    switch (stage) {
    case Stage::Input:
        if (!isClosing() && !panel->hasRunningActions()) readKeys();
        closeWhenDone(panel);
        break;
    case Stage::ScrollingRight:
    case Stage::ScrollingLeft:
        // No key is read until the row has stopped, so one scroll cannot start on top of another
        // and leave the row between two buttons.
        if (row->hasRunningActions()) break;
        marker->setVisible(true);
        stage = Stage::Input;
        break;
    case Stage::Credits:
        // Back or OK ends the credits early; otherwise they end when `roll` returns false.
        if (!isAnyKeyPressed({RemoteKey::Back, RemoteKey::Ok}) && credits->roll()) break;
        // The node deletes itself from the scene after its fade, so `credits` must not be used
        // from here on until `initAboutLayer` assigns a new one.
        credits->end();
        stage = Stage::Input;
        break;
    }
    keyReset();
}

void SetScene::readKeys() {
    keyHint->setVisible(true);
    if (isKeyPressed(RemoteKey::Ok)) {
        choose();
    } else if (selected > kNickname && isKeyPressed(RemoteKey::Left)) {
        scroll(Stage::ScrollingRight);
    } else if (selected < kCredits && isKeyPressed(RemoteKey::Right)) {
        scroll(Stage::ScrollingLeft);
    } else if (isKeyPressed(RemoteKey::Back)) {
        Globe::playEffect(sound::kCancel);
        removeTipsBg(panel);
        keyHint->setVisible(false);
    }
}

void SetScene::scroll(Stage way) {
    // The stage names the way the row moves, which is opposite to the key. Right gives
    // `ScrollingLeft` and direction -1: `selected` goes from 2 to 3 and the row moves by -252.
    const int direction = way == Stage::ScrollingRight ? 1 : -1;
    selected -= direction;
    row->runAction(moveBy(0.5f, {direction * kButtonSpacing, 0}));
    marker->setVisible(false);
    Globe::playEffect(sound::kSelect);
    stage = way;
}

void SetScene::choose() {
    Globe::playEffect(sound::kClick);
    switch (selected) {
    case kNickname: return openOverlay(NameScene::create());
    case kTutorial: return replayTutorial();
    case kAwardCode: return openOverlay(ExchangeScene::create());
    // The setting is flipped first, because `pictureOf` reads it to pick the new picture.
    case kSound: Globe::setSound(!Globe::isPlaySound); return buttons[kSound]->setTexture(pictureOf(kSound));
    case kCredits: return initAboutLayer();
    }
}

void SetScene::replayTutorial() {
    // A run without a nickname is the newcomer run. It must not inherit the last run's scenery, clock or boss.
    NameScene::userName.clear();
    SelectMapScene::levelIndex = SelectMapScene::mapIndex = SelectMapScene::bossType = 0;
    GameScene::gameMode = GameMode::Plain;
    isReplayingTutorial = true;
    closeOverlay();
    showScene<GameScene>();
}

void SetScene::initAboutLayer() {
    credits = addChild(make<Credits>(), {.z = 100});
    stage = Stage::Credits;
}

} // namespace game
