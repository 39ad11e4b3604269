/*
 * Runs the rankings screen through stages that onFrame advances: it waits for the server, lets the
 * boards fly in, browses and flies out. initPage hangs a blank page on the front board, browse
 * requests its rows when the ring rests, and showRanks fills whatever page is up. For that reason
 * boards and pages turn only while HttpUtils is idle.
 */
#include "game/home/rankings/RankScene.h"

#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/home/rankings/RankBoard.h"
#include "game/home/rankings/RankPage.h"
#include "game/home/rules/RankPages.h"
#include "game/widgets/MenuDecoration.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

Ring::Style ringStyle() {
    constexpr float kBack = RankBoard::kBackScale;
    // Slot 0 is full size. The others must use the scale that RankBoard::animate counts as the
    // back, or its correction would miss its end value.
    return {.scales = {1, kBack, kBack, kBack, kBack},
            .centre = {630, 410},
            .radii = {130, 450},
            .startAngleOffset = -0.08f,
            .rise = 0};
}

} // namespace

void RankScene::showRanks(const std::vector<RankRow>& rows) {
    // The pointer is weak, so rows that arrive after the page is gone are dropped.
    if (page) page->show(rows);
}

void RankScene::requestPage() {
    // Places count from 1, so the last argument is the number of places ahead of the page.
    HttpUtils::getInstance().getScoreRank(kStoryRanking, rankPages::rowsOn(pageIndex),
                                          rankPages::firstPlaceOn(pageIndex) - 1);
}

Ref<RankScene> RankScene::create() {
    return make<RankScene>();
}

RankScene::RankScene() : ring(ringStyle()) {
    rankType = kRankings;
    addPublicBg();
    // These fields are static and outlive the screen. They are reset before initRankLayout sends
    // its requests, which read pageIndex.
    maxPageIndex = pageIndex = 0;
    myPageIndex = myRank = -1;
    initRankLayout();
}

void RankScene::initRankLayout() {
    boards = {addChild(make<RankBoard>("myRank", true)), addChild(make<RankBoard>("worldRank", false))};
    // The slots behind the two boards only space the ring.
    for (int slot = 0; slot < ring.size(); ++slot) ring.add(slot <= kWorldBoard ? boards[slot] : addNode(this));
    downArrow = addArrow(-100, 0);
    upArrow = addArrow(100, 180);
    addStarlight(this);

    // The page's answer tells how long the ranking is.
    HttpUtils::getInstance().getScore(kStoryRanking);
    requestPage();
}

RankScene::Arrow RankScene::addArrow(float x, float rotation) {
    // Hanging from the world board's face, the arrows vanish with it when that board steps back.
    // The boards must therefore exist first.
    Node* holder = addNode(boards[kWorldBoard]->getFace(), {.at = {x, -250}, .z = 2, .cascade = true});
    holder->setRotation(rotation);
    return {addSprite(holder, "rankScene/ui/btn0.png", {.visible = false}),
            addSprite(holder, "rankScene/ui/btn1.png", {.opacity = 0})};
}

/// Puts that page, still blank, on the board in front. It is asked for once the ring is at rest.
void RankScene::initPage(int index) {
    pageIndex = index;
    isPageRequested = false;
    if (page) page->removeFromParent();
    // Takes the board from ring.front(), so after a turn this has to run once the ring has changed
    // its front.
    page = boards[ring.front()]->getFace()->addChild(make<RankPage>(index), {.z = 1});
}

void RankScene::onEntered() {
    startInput();
    ring.flyIn({Ring::inTurn(0.15f), 0.7f, 0.4f});
    resumeMenuMusic();
}

void RankScene::onFrame(float) {
    // The own board stands for the whole ring here: arriving and leaving end when it has no action
    // left.
    const bool isOwnBoardStill = !boards[kOwnBoard]->hasRunningActions();
    switch (stage) {
    case Stage::AwaitingRank: awaitRank(); break;
    case Stage::Arriving:
        if (isOwnBoardStill) stage = Stage::Browsing;
        break;
    case Stage::Browsing: browse(); break;
    case Stage::Leaving:
        if (isOwnBoardStill) showScene<MainScene>();
        break;
    }
    keyReset();
}

void RankScene::awaitRank() {
    // No page is up yet, so Back leaves at once and skips the flight out of Stage::Leaving.
    if (isKeyPressed(RemoteKey::Back)) {
        Globe::playEffect(sound::kCancel);
        showScene<MainScene>();
    } else if (HttpUtils::getInstance().isIdle) {
        // The server may have refused to tell the player's place; her board then shows the top.
        myPageIndex = std::max(myPageIndex, 0);
        initPage(myPageIndex);
        stage = Stage::Arriving;
    }
}

void RankScene::browse() {
    // Each arrow shows just when turnPage would find a page in its direction.
    downArrow.sign->setVisible(pageIndex < maxPageIndex);
    upArrow.sign->setVisible(pageIndex > 0);
    if (!ring.step()) return;

    for (RankBoard* board : boards) board->setOpacity(kOpaque);
    // initPage and turnTo clear the flag; setting it here keeps the request from going out again
    // on every frame at rest.
    if (!std::exchange(isPageRequested, true)) requestPage();
    readKeys();
}

void RankScene::readKeys() {
    if (isKeyPressed(RemoteKey::Back)) {
        Globe::playEffect(sound::kCancel);
        ring.flyOut({Ring::bothWays(0.2f), 0.4f, 0.7f});
        stage = Stage::Leaving;
    } else if (isKeyPressed(RemoteKey::Right)) {
        turnTo(kWorldBoard);
    } else if (isKeyPressed(RemoteKey::Left)) {
        turnTo(kOwnBoard);
    } else if (isKeyPressed(RemoteKey::Up)) {
        turnPage(pageIndex - 1, upArrow);
    } else if (isKeyPressed(RemoteKey::Down)) {
        turnPage(pageIndex + 1, downArrow);
    } else if (isKeyPressed(RemoteKey::Ok)) {
        Globe::playEffect(sound::kClick);
    }
}

void RankScene::turnTo(Board board) {
    constexpr float kTurnSeconds = MainScene::roundMoveSpeed / Globe::currentFrame;

    isPageRequested = false; // towards the board in front, the key refreshes it
    // While an answer is pending the board stays, but the flag cleared above makes browse ask for
    // the current page again.
    if (board == ring.front() || !HttpUtils::getInstance().isIdle) return;

    Globe::playEffect(sound::kSelect);
    // Must come before the turn, while ring.front() still names the board that is leaving.
    boards[ring.front()]->stepBack(kTurnSeconds);
    boards[board]->comeForward();
    board == kWorldBoard ? ring.turnRight() : ring.turnLeft();
    // The world board starts again from the top each time; the own board returns to the player's
    // page.
    initPage(board == kWorldBoard ? 0 : myPageIndex);
}

void RankScene::turnPage(int index, const Arrow& arrow) {
    // Page turns belong to the world board. An answer still on its way would put the old page's
    // rows on the new one, hence the wait for idle.
    if (ring.front() != kWorldBoard || index < 0 || index > maxPageIndex || !HttpUtils::getInstance().isIdle) return;

    Globe::playEffect(sound::kSelect);
    // A flare from a quick earlier press may still be growing; it is cut short so that the new one
    // starts from scale 1.
    arrow.flash->stopAllActions();
    arrow.flash->setScale(1);
    arrow.flash->runAction(spawn(scaleTo(0.4f, 3), sequence(fadeIn(0.2f), fadeOut(0.2f))));
    initPage(index);
}

} // namespace game
