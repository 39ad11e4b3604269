// The treasure draw: its stages, and what the player chooses before a draw.

#include "game/home/treasure/TreasureScene.h"

#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/home/treasure/DrawFiles.h"
#include "game/home/treasure/DrawPanel.h"
#include "game/home/treasure/RecordScene.h"

namespace game {

Ref<TreasureScene> TreasureScene::create() {
    return make<TreasureScene>();
}

TreasureScene::TreasureScene()
    : waiting(addLoopingArmature(this, "mainScene/elements/wangluo_ljz.ExportJson",
                                 {.at = kScreenCentre, .z = 100, .anchor = anchor::kCentre})) {
    drawFiles::fetchMissing();
}

void TreasureScene::onEntered() {
    requestRound();
    startInput();
}

// Both requests go out without waiting. The answers are noticed by onFrame() polling HttpUtils: in
// Connecting after the scene is entered, and in AwaitingRound after endRound() has asked again.
void TreasureScene::requestRound() {
    HttpUtils::getInstance().getTreasureData();
    HttpUtils::getInstance().getAwardBoard(timeStamp);
}

// Steps exactly one stage per frame. The handlers change stage themselves, so the next stage first
// runs on the following frame.
void TreasureScene::onFrame(float) {
    // Read before the switch, so a request sent by a handler in this frame is first checked on the
    // next one.
    const bool isAnswered = HttpUtils::getInstance().isIdle;
    switch (stage) {
    case Stage::Connecting:
        if (isAnswered) initBgLayer();
        break;
    case Stage::PoppingIn:
        if (!frame->hasRunningActions()) initUI();
        break;
    // Once beginLesson() has filled lesson it stays set, so a newcomer never reaches idle() or the
    // shop in this scene.
    case Stage::Idle: lesson ? teachOffer() : idle(); break;
    case Stage::ExtraFlying:
    case Stage::ExtrasReturning:
        // No keys are read until the last picture has landed, so extras cannot be bought or
        // returned while others are still moving.
        if (!panel->face->isAnyFlying()) stage = Stage::Idle;
        break;
    case Stage::AwaitingOffer:
        if (isAnswered) showNewOffer();
        break;
    case Stage::AwaitingReport:
        if (isAnswered) beginSpin();
        break;
    case Stage::Spinning:
        if (!panel->spin.step()) stepReveal();
        break;
    case Stage::PrizeShown:
        if (isKeyPressed(RemoteKey::Ok)) leavePrize();
        break;
    case Stage::InformationShown:
        if (!panel->reveal->isInformationMoving() && isKeyPressed(RemoteKey::Back)) leaveInformation();
        break;
    case Stage::AwaitingRound:
        if (isAnswered) beginRound();
        break;
    case Stage::LessonDraw: teachDraw(); break;
    }
    // Runs whatever the stage, so a press made while waiting or spinning is dropped instead of
    // acting later.
    keyReset();
}

void TreasureScene::initBgLayer() {
    waiting->removeFromParent();
    frame = addPopUp();
    timeStamp = 0;
    stage = Stage::PoppingIn;
}

// panel is null until the pop-up has stopped moving and this runs, so no earlier stage may touch
// it.
void TreasureScene::initUI() {
    panel = frame->addChild(make<DrawPanel>(), {.at = {10, 10}});
    keyHints = {addKeyHint(frame),
                addSprite(frame, "globe/bottomTip1.png", {.at = {300, -351}, .z = 2, .anchor = anchor::kBottomLeft})};
    MainScene::m_bIsNewHand ? beginLesson() : beginRound();
}

void TreasureScene::showKeyHints(bool shown) {
    for (Node* hint : keyHints) hint->setVisible(shown);
}

void TreasureScene::showCursor() {
    panel->offers.select(cursor.row());
    panel->buttons.select(cursor.button());
}

// Must run only once the round has been answered, as the wheel is loaded from the static item
// lists. The positions in extraItems are laid out veiled and stay hidden until an extra flies in
// or beginSpin() unveils them.
void TreasureScene::beginRound() {
    wheel.load(leftPropVector, rightPropVector);
    panel->show(wheel, PrizeWheel::extraItems);
    panel->buttons.showWait(curTime);
    // The wait is counted in frames: with curTime at 10 and currentFrame at 60, the draw becomes
    // free after 600 passes through idle().
    framesUntilFree = curTime * static_cast<int>(Globe::currentFrame);
    stage = Stage::Idle;
}

void TreasureScene::idle() {
    // The first test keeps the counter from going below 0, and the second counts this frame. At 1
    // it drops to 0 and curTime is cleared; from then on the first test alone holds.
    if (framesUntilFree == 0 || --framesUntilFree == 0) curTime = 0;
    // Fixed here and not touched again until the next idle frame, so the price check, the payment
    // and both reports of one draw agree on whether it was free.
    isFree = curTime == 0;
    panel->buttons.showWait(curTime);
    panel->buttons.showCredits(wheel.credits());
    showKeyHints(!isClosing());
    showCursor();
    if (!closeWhenDone(frame)) readKeys();
}

// At most one key acts per frame, and Ok wins if several are down.
void TreasureScene::readKeys() {
    if (isKeyPressed(RemoteKey::Ok)) {
        Globe::playEffect(sound::kClick);
        confirm();
    } else if (isKeyPressed(RemoteKey::Back)) {
        removeTipsBg(frame);
    } else if (isKeyPressed(RemoteKey::Up)) {
        Globe::playEffect(sound::kClick);
        cursor.up(wheel);
    } else if (isKeyPressed(RemoteKey::Down)) {
        Globe::playEffect(sound::kSelect);
        cursor.down(wheel);
    } else if (isAnyKeyPressed({RemoteKey::Left, RemoteKey::Right})) {
        Globe::playEffect(sound::kSelect);
        cursor.sideways(isKeyPressed(RemoteKey::Left) ? -1 : 1);
    } else if (isKeyPressed(RemoteKey::Menu)) {
        Globe::playEffect(sound::kClick);
        // Nothing has to show the hints again after the overlay, because idle() sets them on each
        // of its frames.
        showKeyHints(false);
        openOverlay(RecordScene::create());
    }
}

// The cursor must be on either a row or a button: without a row, the button is dereferenced
// unchecked.
void TreasureScene::confirm() {
    if (const auto row = cursor.row()) return buyExtra(*row);
    switch (*cursor.button()) {
    case DrawButton::Draw: return drawPrize();
    case DrawButton::Refresh: return refreshOffer();
    case DrawButton::Return: return returnExtras();
    }
}

void TreasureScene::buyExtra(int row) {
    const int price = wheel.extraPrice();
    // The place is checked first, so no star diamonds are spent on a row that cannot be placed. A
    // failed payment leaves the wheel and the stage as they were.
    if (!wheel.canPlace(row) || !spendStarDiamonds(price)) return;
    // An extra that costs nothing leaves the balance unchanged, so there is nothing to save.
    if (price > 0) HttpUtils::getInstance().saveGameData(GameData::Items);

    panel->face->flyIn(*wheel.offerAt(row), row, wheel.place(row));
    panel->offers.showChoices(wheel);
    // Comes after place(), so the cursor moves by the wheel's new state.
    cursor.advance(wheel);
    stage = Stage::ExtraFlying;
}

// The wheel gives up its extras before the views are refreshed, since showCounts() and
// showChoices() read their contents from it. The star diamond balance is not changed here.
void TreasureScene::returnExtras() {
    if (wheel.placedCount() == 0) return;
    wheel.returnExtras();
    panel->face->flyBack();
    panel->face->showCounts(wheel);
    panel->offers.showChoices(wheel);
    stage = Stage::ExtrasReturning;
}

void TreasureScene::refreshOffer() {
    // The old pictures go at once, so the list stands empty until showNewOffer() fills it from the
    // answer.
    panel->offers.removePictures();
    HttpUtils::getInstance().refreshRouletteExt();
    stage = Stage::AwaitingOffer;
}

void TreasureScene::showNewOffer() {
    wheel.renewOffer(rightPropVector);
    panel->offers.show(wheel);
    stage = Stage::Idle;
}

} // namespace game
