/*
 * Pages through the player's past draws, of which only one page is held at a time. `turnTo`
 * requests a page and leaves the Idle stage; `onFrame` returns to it when the server is idle and
 * the button's flash is over, and only then are the lines redrawn from the statics. Keys are read
 * in the Idle stage alone, so requests do not overlap.
 */
#include "game/home/treasure/RecordScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/widgets/BottomTips.h"

#include <fmt/core.h>

namespace game {
namespace {

// Counted from 0, so this is the page shown as 100. It affects only the button's picture; `turnTo`
// takes its limit from `lastPage`.
constexpr int kPageWithoutDownButton = 99;

int lastPage() {
    return RecordScene::treasureRecordAllNum / RecordScene::kLinesAPage;
}

} // namespace

Ref<RecordScene> RecordScene::create() {
    return make<RecordScene>();
}

RecordScene::RecordScene() : frame(addPopUp()) {
    auto* board = addSprite(frame, "treasureScene/ui/recordBg.png", {.at = {10, -10}});
    up = addPageButton(board, "treasureScene/ui/btnUp.png", 620, true);
    down = addPageButton(board, "treasureScene/ui/btnDown.png", 800, false);
    pageLabel = addLabel(board, fonts::wb27(), "1/100", {.at = {710, 150}});
    // Ten lines, 35 apart, from y 540 down to 225. The dashes stand there until the first answer.
    for (int i = 0; i < kLinesAPage; ++i)
        lines[i] = addLabel(board, fonts::arial(28), "-------------/--------------",
                            {.at = {320, 540 - 35 * i}, .anchor = anchor::kLeft});
    keyHints = frame->addChild(getBottomTips("globe/bottomTip1.png", "globe/bottomTip.png", 50),
                               {.at = {280, -391}, .z = 2, .visible = false});
}

RecordScene::PageButton RecordScene::addPageButton(Node* board, std::string_view picture, float x, bool pointsUp) {
    auto* button = addSprite(board, picture, {.at = {x, 150}});
    // Transparent until `turnTo` sets it off.
    auto* flash = addSprite(button, "treasureScene/ui/btnTip.png", {.at = button->getCentre(), .opacity = 0});
    flash->setFlippedY(pointsUp);
    return {button, flash};
}

void RecordScene::onEntered() {
    // The first ten lines, from offset 0. The stage stays Connecting until the server is idle.
    HttpUtils::getInstance().getAwardRecordList(kLinesAPage, 0);
    startInput();
}

void RecordScene::onFrame(float) {
    up.picture->setOpacity(page == 0 ? 0 : kOpaque);
    down.picture->setOpacity(page == kPageWithoutDownButton ? 0 : kOpaque);

    if (stage == Stage::Idle) {
        showPage();
        // Keys wait until the frame has stopped moving, and are ignored once the scene is closing.
        if (!frame->hasRunningActions() && !isClosing()) readKeys();
    } else if (HttpUtils::getInstance().isIdle && !up.flash->hasRunningActions() && !down.flash->hasRunningActions()) {
        stage = Stage::Idle;
    }
    keyReset();
    closeWhenDone(frame);
}

void RecordScene::showPage() {
    pageLabel->setText(fmt::format("{}/{}", page + 1, lastPage() + 1));
    // Lines beyond the answer are blanked, or a short page would keep text from the one before.
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i]->setText(i < treasureRecordVector.size() ? treasureRecordVector[i] : "");
}

void RecordScene::readKeys() {
    keyHints->setVisible(true);
    if (isAnyKeyPressed({RemoteKey::Ok, RemoteKey::Back})) {
        removeTipsBg(frame);
        keyHints->setVisible(false);
    } else if (isKeyPressed(RemoteKey::Up)) {
        // May ask for page -1 at the start of the list; `turnTo` rejects it.
        turnTo(page - 1, up);
    } else if (isKeyPressed(RemoteKey::Down)) {
        turnTo(page + 1, down);
    }
}

void RecordScene::turnTo(int newPage, const PageButton& button) {
    auto& server = HttpUtils::getInstance();
    // Refuses a page out of range or a busy server before anything changes, so `page` always
    // matches the last request.
    if (newPage < 0 || newPage > lastPage() || !server.isIdle) return;
    stage = newPage < page ? Stage::TurningBack : Stage::TurningOn;
    page = newPage;
    // The second argument is an offset in lines: page 2 asks for ten lines from 20.
    server.getAwardRecordList(kLinesAPage, page * kLinesAPage);
    // The last flash left it transparent and at twice its size, so both are reset before it runs
    // again.
    button.flash->place({.scale = 1, .opacity = kOpaque});
    button.flash->runAction(spawn(fadeOut(0.5f), scaleTo(0.5f, 2)));
}

} // namespace game
