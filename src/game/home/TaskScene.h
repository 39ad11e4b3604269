#pragma once

#include "game/foundation/MyScene.h"
#include "game/foundation/net/Answers.h"

namespace game {

/// The current task and the daily run, with their awards.
class TaskScene : public MyScene {
public:
    static inline int taskId = 0;
    static inline int taskType = 0;
    static inline int taskMapIndex = 0;
    static inline int currentTaskProgress = 0;
    static inline int requestTaskProgress = 0;
    static inline int taskAward1Type = 0;
    static inline int taskAward1Num = 0;
    static inline int taskAward2Type = 0;
    static inline int taskAward2Num = 0;
    static inline int getAwardTimes = 0;
    static inline int dailyAwardType = 0;
    static inline int dailyAwardNum = 0;
    static inline int requestRunDistance = 0;
    static inline int currentDailyRunDistance = 0;
    /// Redraw the two pages from the statics, if the screen is open.
    static void showTaskGroup(const std::vector<int>& levels, const std::string& description);
    static void showDailyTask(const std::vector<DailyBox>& boxes);

    static Ref<TaskScene> create();
};

} // namespace game
