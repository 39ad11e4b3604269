/*
 * Turns the counters of a run into task progress, either for the single task held in TaskScene or
 * for the tasks of a group. It reads RunState directly, so it must be called before resetRunState
 * clears the counts.
 */
#include "game/run/RunTasks.h"

#include "game/foundation/net/HttpUtils.h"
#include "game/home/tasks/TaskRecords.h"
#include "game/home/tasks/TaskScene.h"
#include "game/run/RunState.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/rules/LevelTable.h"

#include <algorithm>

namespace game {

namespace {

bool isTask(TaskKind kind) {
    return TaskScene::taskType == static_cast<int>(kind);
}

} // namespace

void advanceTask(TaskKind kind) {
    if (isTask(kind)) ++TaskScene::currentTaskProgress;
}

void saveClearedRunTasks() {
    // Task maps count from 1 and levels from 0, so level index 4 fulfils a task for map 5.
    if (isTask(TaskKind::ReachLevel) && TaskScene::taskMapIndex == SelectMapScene::levelIndex + 1)
        TaskScene::currentTaskProgress = 1;
    if (isTask(TaskKind::Distance)) TaskScene::currentTaskProgress += RunState::runingDistance / 10;
    // Whole division loses the rest of each run: 25000 adds 2 here, and 9999 adds nothing.
    TaskScene::currentDailyRunDistance += RunState::runingDistance / 10000;
    HttpUtils::getInstance().saveTaskProgress(TaskScene::currentTaskProgress);
    HttpUtils::getInstance().saveDailyTaskRunResult(TaskScene::currentDailyRunDistance);
}

void saveNewcomerTask() {
    // On a first launch the run comes before the main menu, which is what fetches the task.
    const bool isUnknown = TaskScene::taskType == 0;
    if (!isUnknown && !(isTask(TaskKind::ReachLevel) && TaskScene::taskMapIndex == 1)) return;
    TaskScene::currentTaskProgress = 1;
    HttpUtils::getInstance().saveTaskProgress(1);
}

void getTaskProgress() {
    // Set from the starting value rather than added to, so repeated calls do not count a run
    // twice: 12345 always contributes 123.
    HttpUtils::dailyTotalDistance = RunState::runingDistance / 100 + HttpUtils::initDailyTotalDistance;
    if (!HttpUtils::taskGroup) return;
    const auto& counters = RunState::taskCompleteData;
    for (Task* task : HttpUtils::taskGroup->tasks) {
        const bool isCounted = task->taskType >= 0 && task->taskType < std::ssize(counters);
        // A task type outside the array adds 0, and the result stops at param1: 8 before the run
        // plus 5 in it gives 10 when param1 is 10.
        task->finishNow = std::min(task->initialCount + (isCounted ? counters[task->taskType] : 0), task->param1);
    }
}

// The index is not checked, so it must be valid for kLevels.
int branchTaskCount(int levelIndex) {
    switch (kLevels[levelIndex].branchMeasure) {
    case BranchMeasure::Crabs: return RunState::collectCrab;
    case BranchMeasure::Spiders: return RunState::collectSpider;
    case BranchMeasure::Notes: return RunState::collectNote;
    case BranchMeasure::Cakes: return RunState::collectCake;
    case BranchMeasure::NoteScore: return RunState::noteScore;
    default: return static_cast<int>(RunState::score);
    }
}

} // namespace game
