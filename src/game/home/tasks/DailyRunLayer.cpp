/*
 * Lays out five columns with placeholder texts, which `show` then fills from the list of boxes and
 * the statics of `TaskScene`. The look of a box follows from its index and the number of boxes
 * claimed, so `show` has to be called again after those statics change.
 */
#include "game/home/tasks/DailyRunLayer.h"

#include "game/foundation/Fonts.h"
#include "game/home/tasks/AwardIcon.h"
#include "game/home/tasks/TaskScene.h"

#include <algorithm>

namespace game {

DailyRunLayer::DailyRunLayer() {
    addSprite(this, "taskScene/bg1.png");
    // The columns stand 94 apart, at x = -155, -61, 33, 127 and 221.
    for (int x = -155; Column & column : columns) {
        column.target = addLabel(this, fonts::wb(), "--", {.at = {x - 27, 70}});
        column.box = addSprite(this, "taskScene/box0.png", {.at = {x, 25}});
        column.icon = addSprite(this, "taskScene/awardIcon0.png", {.at = {x, -30}});
        column.count = addLabel(this, fonts::wb(), "--/--", {.at = {x, -70}});
        x += 94;
    }
    remaining = addLabel(this, fonts::wb(), "--/--", {.at = {110, -125}});
    ran = addLabel(this, fonts::wb27(), "--/--", {.at = {150, 105}});
}

DailyRunLayer::BoxLook DailyRunLayer::lookOf(int index) {
    // Boxes are claimed in order. With two claimed, 0 and 1 are emptied, 2 is ready if its
    // distance has been run, and 3 and 4 are shut.
    if (index < TaskScene::getAwardTimes) return BoxLook::Emptied;
    return index == TaskScene::getAwardTimes && tasks::isDailyTargetReached() ? BoxLook::Ready : BoxLook::Shut;
}

void DailyRunLayer::show(const std::vector<DailyBox>& boxes) {
    // A shorter list leaves the remaining columns as they were; surplus boxes are ignored.
    for (int i = 0; i < std::min(std::ssize(boxes), std::ssize(columns)); ++i) {
        const Column& column = columns[i];
        column.target->setNumber(boxes[i].target);
        column.icon->setTexture(awardIconOf(boxes[i].award.type));
        column.count->setNumber(boxes[i].award.count);

        const BoxLook look = lookOf(i);
        column.box->setTexture(fmt::format("taskScene/box{}.png", static_cast<int>(look)));
        // Ends the pulse of an earlier call and undoes a scale caught halfway, so a box just
        // emptied does not stay enlarged.
        column.box->stopAllActions();
        column.box->setScale(1);
        if (look == BoxLook::Ready) column.box->runAction(loop(scaleTo(0.5f, 1.5f), scaleTo(0.5f, 1)));
    }
    remaining->setNumber(std::max(TaskScene::requestRunDistance - TaskScene::currentDailyRunDistance, 0));
    ran->setNumber(TaskScene::currentDailyRunDistance);
}

} // namespace game
