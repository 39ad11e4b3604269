/*
 * Decides when the current task and the daily run pay out, and carries out the claim. The award
 * builders and the two tests just read the statics of `TaskScene`; the two claim functions also
 * change them, send the claim to the server ahead of the request for what comes next, and hand the
 * awards to `payOut`.
 */
#include "game/home/rules/TaskClaims.h"

#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/tasks/TaskScene.h"

namespace game::tasks {
namespace {

Reward groupAward(int type, int count) {
    // `None` has to be caught here, because `paidAs` would turn it into magic books.
    return static_cast<RewardType>(type) == RewardType::None ? Reward{} : Reward{paidAs(type), count};
}

} // namespace

RewardType paidAs(int type) {
    const auto kind = static_cast<RewardType>(type);
    return kind == RewardType::Coins || kind == RewardType::StarDiamonds ? kind : RewardType::MagicBooks;
}

std::array<Reward, 2> groupAwards() {
    return {groupAward(TaskScene::taskAward1Type, TaskScene::taskAward1Num),
            groupAward(TaskScene::taskAward2Type, TaskScene::taskAward2Num)};
}

Reward nextDailyAward() {
    return {paidAs(TaskScene::dailyAwardType), TaskScene::dailyAwardNum};
}

bool isGroupDone() {
    return TaskScene::currentTaskProgress >= TaskScene::requestTaskProgress;
}

bool isDailyTargetReached() {
    return TaskScene::getAwardTimes < kDailyBoxes &&
           TaskScene::currentDailyRunDistance >= TaskScene::requestRunDistance;
}

std::vector<Reward> claimGroup() {
    auto& server = HttpUtils::getInstance();
    if (!server.isIdle || !isGroupDone()) return {};

    server.saveTaskGroupFinished(TaskScene::taskId);
    server.getTaskGroup();
    // With a positive requirement, `isGroupDone` turns false at once, without waiting for the next
    // task to arrive.
    TaskScene::currentTaskProgress = 0;
    const auto awards = groupAwards();
    payOut(awards);
    return {awards.begin(), awards.end()};
}

std::vector<Reward> claimDaily() {
    auto& server = HttpUtils::getInstance();
    if (!server.isIdle || !isDailyTargetReached()) return {};

    // The count goes up before it is sent: with two boxes claimed, the server is told 3.
    server.saveDailyTaskAward(++TaskScene::getAwardTimes);
    server.getDailyTask();
    std::vector awards{nextDailyAward()};
    payOut(awards);
    return awards;
}

} // namespace game::tasks
