/*
 * Takes apart the server's answers about the task group and the daily run, and stores them in the
 * statics of `TaskScene` and `MainScene`. Both readers go the same way: first the single values,
 * then the badge of the main menu, and last the call that hands the lists to the task screen. The
 * badge checks take no arguments, so they have to come after the values are stored.
 */
#include "game/foundation/net/AnswerReaders.h"

#include "game/home/MainScene.h"
#include "game/home/rules/TaskClaims.h"
#include "game/home/tasks/TaskScene.h"

namespace game::answers {
namespace {

constexpr int kClearLevelTask = 1;

/// The positions in a task.
enum TaskField { Progress, Id, Kind, Parameter, Award1Type, Award1Count, Award2Type, Award2Count, Levels, Description };

/// The entries of `MainScene::hasCompleteTip`.
enum Badge { TaskBadge, DailyBadge };

// Entries that are not a level number from 1 to `kLevelCount` are dropped, so the result can be
// shorter than the list and even empty.
std::vector<int> levelsOf(const AnswerValue& list) {
    std::vector<int> levels;
    for (const AnswerValue& entry : list.elements(tasks::kSuggestedLevels))
        if (const auto level = entry.integer({1, kLevelCount})) levels.push_back(*level);
    return levels;
}

std::vector<DailyBox> boxesOf(const AnswerValue& answer) {
    std::vector<DailyBox> boxes;
    for (const AnswerValue& target : answer["target"].elements(tasks::kDailyBoxes)) {
        // The number of boxes made so far is the index of the matching award: at the third target
        // it is 2. So each target must add a box, even an unreadable one, which gets 0; skipping
        // it would pair the later targets with the wrong awards.
        const AnswerValue award = answer["Award"].at(boxes.size());
        boxes.push_back({.target = target.integer(kNotNegative).value_or(0),
                         .award = {static_cast<RewardType>(award.at(0).integer().value_or(0)),
                                   award.at(1).integer(kNotNegative).value_or(0)}});
    }
    return boxes;
}

} // namespace

void readTaskGroup(const AnswerValue& answer) {
    const AnswerValue task = answer["ModelObject"];
    task.at(Progress).readInto(TaskScene::currentTaskProgress, kCountable);
    task.at(Id).readInto(TaskScene::taskId);
    task.at(Kind).readInto(TaskScene::taskType);
    task.at(Parameter).readInto(TaskScene::taskMapIndex, kNotNegative);
    task.at(Award1Type).readInto(TaskScene::taskAward1Type);
    task.at(Award1Count).readInto(TaskScene::taskAward1Num, kNotNegative);
    task.at(Award2Type).readInto(TaskScene::taskAward2Type);
    task.at(Award2Count).readInto(TaskScene::taskAward2Num, kNotNegative);
    // A task of kind 1 is done after one success, and its parameter is kept as a map index; for
    // other kinds the parameter is the goal itself. With parameter 7 the goal is 1 for kind 1 and
    // 7 otherwise. Kind and parameter must be read before this.
    TaskScene::requestTaskProgress = TaskScene::taskType == kClearLevelTask ? 1 : TaskScene::taskMapIndex;

    MainScene::hasCompleteTip[TaskBadge] = tasks::isGroupDone();
    TaskScene::showTaskGroup(levelsOf(task.at(Levels)), task.at(Description).text().value_or(""));
}

void readDailyTask(const AnswerValue& answer) {
    answer["AwardedNum"].readInto(TaskScene::getAwardTimes, kCountable);
    answer["ResultNow"].readInto(TaskScene::currentDailyRunDistance, kCountable);

    // When the awards taken reach `kDailyBoxes`, the index stays on the last box instead of
    // running past the end.
    const int next = std::min(TaskScene::getAwardTimes, tasks::kDailyBoxes - 1);
    answer["Award"].at(next).at(0).readInto(TaskScene::dailyAwardType);
    answer["Award"].at(next).at(1).readInto(TaskScene::dailyAwardNum, kNotNegative);
    answer["target"].at(next).readInto(TaskScene::requestRunDistance, kNotNegative);

    MainScene::hasCompleteTip[DailyBadge] = tasks::isDailyTargetReached();
    TaskScene::showDailyTask(boxesOf(answer));
}

} // namespace game::answers
