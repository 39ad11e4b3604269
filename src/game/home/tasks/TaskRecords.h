#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

// Tasks as records, for a server that hands out several at once. Ours sends one, which `TaskScene` keeps in statics.

namespace game {

/// One thing to do.
struct Task : Node {
    Task(int taskType, std::string desc, int param1, int param2, int finishNow);

    int taskType;
    std::string desc;
    int param1;
    int param2;
    int finishNow;
    int initialCount;
    bool isFinished = false;
    bool isAnnounced = false;
};

/// Tasks that share an award. Making one logs it.
struct TaskGroup : Node {
    TaskGroup(int groupId, int awardType, int awardId, int awardCount, std::vector<Ref<Task>> tasks);

    int groupId;
    int awardType;
    int awardId;
    int awardCount;
    std::vector<Ref<Task>> tasks;
};

/// A distance of the daily run, and how much of it is done.
struct DailyTask : Node {
    DailyTask(int target, int resultNow) : target(target), resultNow(resultNow) {}

    int target;
    int resultNow;
};

} // namespace game
