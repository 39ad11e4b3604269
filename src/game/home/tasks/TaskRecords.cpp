/*
 * Constructs the records of a task group and its tasks, and logs a group in full as it is made.
 */
#include "game/home/tasks/TaskRecords.h"

#include "engine/core/Log.h"

namespace game {

// `initialCount` keeps the starting progress, even if `finishNow` is changed later.
Task::Task(int taskType, std::string desc, int param1, int param2, int finishNow)
    : taskType(taskType), desc(std::move(desc)), param1(param1), param2(param2), finishNow(finishNow),
      initialCount(finishNow) {}

TaskGroup::TaskGroup(int groupId, int awardType, int awardId, int awardCount, std::vector<Ref<Task>> tasks)
    : groupId(groupId), awardType(awardType), awardId(awardId), awardCount(awardCount), tasks(std::move(tasks)) {
    log("groupId:{},awardType:{},awardId:{},awardCount:{}", groupId, awardType, awardId, awardCount);
    // `this->` is needed: the parameter of the same name has already been moved from.
    for (const auto& task : this->tasks)
        log("taskType:{},desc:{},param1:{},param2:{},finishNow:{}", task->taskType, task->desc, task->param1,
            task->param2, task->finishNow);
}

} // namespace game
