/*
 * Runs the two-tab screen where task awards are claimed, as a state machine that `onFrame` steps.
 * The ring of tab buttons flies in, browsing then steps the ring and reads keys, and leaving waits
 * for the ring to fly out before the main scene is shown. Turning to a tab slides in its page and
 * asks the server for its content; `showTaskGroup` and `showDailyTask` pass content to the page of
 * the open screen. The tab at the front of the ring decides which award a press of Ok claims.
 */
#include "game/home/tasks/TaskScene.h"

#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/BoxAniScene.h"
#include "game/home/MainScene.h"
#include "game/home/tasks/DailyRunLayer.h"
#include "game/home/tasks/TaskChest.h"
#include "game/home/tasks/TaskGroupLayer.h"
#include "game/widgets/MenuDecoration.h"
#include "game/widgets/SelectionMarker.h"

#include <fmt/core.h>

namespace game {

// Static, so a caller needs no pointer to the screen. `openScreen` is a weak reference: with no
// screen open, the call does nothing.
void TaskScene::showTaskGroup(const std::vector<int>& levels, const std::string& description) {
    if (openScreen) openScreen->groupLayer->show(levels, description);
}

void TaskScene::showDailyTask(const std::vector<DailyBox>& boxes) {
    if (openScreen) openScreen->dailyLayer->show(boxes);
}

Ref<TaskScene> TaskScene::create() {
    return make<TaskScene>();
}

TaskScene::TaskScene() : ring({.scales = {1, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f}, .zOffset = -4, .pace = 0.5f}) {
    addPublicBg();
    openScreen = this;
    // These statics outlive the screen, so what an earlier visit left in them is cleared before
    // `initLayer` sends the first request.
    dailyAwardType = dailyAwardNum = currentTaskProgress = 0;

    buildRing();
    marker = addRingMarker(this);
    addHeroine(this, Globe::playerType, 0);
    addFloatingNotes(this, {950, 420});
    addStarlight(this);
    addOwnedPet(this);
    groupLayer = addChild(make<TaskGroupLayer>(), {.cascade = true});
    dailyLayer = addChild(make<DailyRunLayer>(), {.cascade = true});
    // Has to follow the making of both pages, because `initLayer` moves the two of them whichever
    // tab it is given.
    initLayer(kGroupTab);
    chest = addChild(make<TaskChest>(), {.z = 100});
    setAnimated(true);
}

void TaskScene::buildRing() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The pictures count from 1: tab 0 takes btn1.png and tab 1 takes btn2.png. btn3.png is no
        // tab but a piece laid on the first button.
        auto* button = addSprite(this, fmt::format("taskScene/btn{}.png", tab + 1));
        if (tab == kGroupTab) addSprite(button, "taskScene/btn3.png", {.at = {button->getWidth() / 2, 92}});
        badges[tab] = addAwardBadge(button);
        ring.add(button);
    }
    // The other slots only space the ring.
    for (int slot = kTabCount; slot < ring.size(); ++slot) ring.add(addNode(this));
}

/// Slides that tab's page in and asks the server for its content.
void TaskScene::initLayer(int tab) {
    const std::array<Node*, kTabCount> layers{groupLayer, dailyLayer};
    for (Node* layer : layers) {
        // Both pages are stopped and made transparent first, so a slide still running from a quick
        // change of tabs cannot bring the old page back. Only the chosen one then fades in, moving
        // from (450, 430) to (400, 400).
        layer->stopAllActions();
        layer->place({.at = {450, 430}, .opacity = 0});
    }
    layers[tab]->runAction(spawn(moveTo(0.3f, {400, 400}), fadeIn(0.3f)));

    auto& server = HttpUtils::getInstance();
    tab == kGroupTab ? server.getTaskGroup() : server.getDailyTask();
}

void TaskScene::onEntered() {
    ring.flyIn({Ring::inTurn(0.15f), 0.7f, 0.4f});
    startInput();
}

/// The badges follow the answers even while the reward box has stopped `onFrame`.
void TaskScene::animate(float) {
    for (int tab = 0; tab < kTabCount; ++tab) badges[tab]->setVisible(MainScene::hasCompleteTip[tab]);
}

void TaskScene::onFrame(float) {
    // The first button stands for the whole ring, both on arriving and on leaving.
    const bool isFirstButtonStill = !ring.button(kGroupTab)->hasRunningActions();
    switch (stage) {
    case Stage::Arriving:
        if (isFirstButtonStill) finishArrival();
        break;
    case Stage::Browsing: browse(); break;
    case Stage::Leaving:
        if (isFirstButtonStill) showScene<MainScene>();
        break;
    case Stage::ChestOpening:
    case Stage::ChestShowing: updateChest(); break;
    }
    keyReset();
}

void TaskScene::finishArrival() {
    playGreeting();
    ring.land();
    marker->showSparkle(true);
    stage = Stage::Browsing;
}

void TaskScene::browse() {
    // The ring is stepped on each browsing frame, but keys count only once it is at rest, so a
    // turn cannot begin in the middle of another.
    const bool isAtRest = ring.step();
    marker->setVisible(isAtRest);
    if (!isAtRest) return;

    if (isKeyPressed(RemoteKey::Back)) {
        Globe::playEffect(sound::kCancel);
        // Hidden by hand, since `browse` no longer runs in the Leaving stage to do it.
        marker->setVisible(false);
        ring.flyOut({Ring::inTurn(0.2f), 0.4f, 0.7f});
        stage = Stage::Leaving;
    } else if (isKeyPressed(RemoteKey::Right)) {
        turnTo(kDailyTab);
    } else if (isKeyPressed(RemoteKey::Left)) {
        turnTo(kGroupTab);
    } else if (isKeyPressed(RemoteKey::Ok)) {
        claim();
    }
}

void TaskScene::turnTo(Tab tab) {
    Globe::playEffect(sound::kSelect);
    // The sound answers the key even when the tab is already in front, but then nothing turns and
    // no request is sent. As Right leads only to the daily tab and Left only to the group tab, the
    // slots that space the ring never come to the front.
    if (tab == ring.front()) return;
    tab == kDailyTab ? ring.turnRight() : ring.turnLeft();
    initLayer(tab);
}

void TaskScene::claim() {
    Globe::playEffect(sound::kClick);
    const auto awards = ring.front() == kGroupTab ? tasks::claimGroup() : tasks::claimDaily();
    // An empty list means that nothing was claimed, and no reward box opens.
    if (!awards.empty()) openOverlay(BoxAniScene::create(awards));
}

void TaskScene::updateChest() {
    const bool isDaily = ring.front() == kDailyTab;
    if (stage == Stage::ChestOpening && chest->hasOpened()) {
        chest->reveal(isDaily ? tasks::nextDailyAward() : Reward{tasks::paidAs(taskAward1Type), taskAward1Num});
        stage = Stage::ChestShowing;
    } else if (stage == Stage::ChestShowing && isKeyPressed(RemoteKey::Ok)) {
        if (isDaily) HttpUtils::getInstance().getDailyTask();
        chest->shrinkAway();
        stage = Stage::Browsing;
    }
}

} // namespace game
