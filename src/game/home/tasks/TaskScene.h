#pragma once

#include "game/foundation/MyScene.h"
#include "game/foundation/net/Answers.h"
#include "game/widgets/Ring.h"

namespace game {

class DailyRunLayer;
class SelectionMarker;
class TaskChest;
class TaskGroupLayer;

/// The current task and the daily run, on two tabs, where their awards are claimed. The statics hold what the server
/// sent last and what the runs have added since.
class TaskScene : public MyScene {
public:
    static constexpr std::array<std::string_view, 3> showRewardString{"金币", "星钻", "魔法书"};

    static inline int taskId = 0;
    /// A `TaskKind`.
    static inline int taskType = 0;
    /// The level to clear, counted from 1, for a task of that kind.
    static inline int taskMapIndex = 0;
    static inline int currentTaskProgress = 0;
    static inline int requestTaskProgress = 0;
    /// Each type is a `RewardType`.
    static inline int taskAward1Type = 0;
    static inline int taskAward1Num = 0;
    static inline int taskAward2Type = 0;
    static inline int taskAward2Num = 0;

    /// Daily awards claimed today; then the next one, and the distance that earns it.
    static inline int getAwardTimes = 0;
    static inline int dailyAwardType = 0;
    static inline int dailyAwardNum = 0;
    static inline int requestRunDistance = 0;
    static inline int currentDailyRunDistance = 0;

    /// Redraw the two pages from the statics, if the screen is open.
    static void showTaskGroup(const std::vector<int>& levels, const std::string& description);
    static void showDailyTask(const std::vector<DailyBox>& boxes);

    static Ref<TaskScene> create();
    TaskScene();

protected:
    void onEntered() override;
    void onFrame(float seconds) override;
    void animate(float seconds) override;

private:
    enum class Stage { Arriving = 0, Browsing = 1, Leaving = 2, ChestOpening = 3, ChestShowing = 4 };
    /// Also the slots of the ring and the entries of `MainScene::hasCompleteTip`.
    enum Tab : int { kGroupTab = 0, kDailyTab = 1, kTabCount };

    void buildRing();
    void initLayer(int tab);
    void finishArrival();
    void browse();
    void turnTo(Tab tab);
    void claim();
    void updateChest();

    static inline Weak<TaskScene> openScreen;

    Stage stage = Stage::Arriving;
    Ring ring;
    SelectionMarker* marker = nullptr;
    std::array<Node*, kTabCount> badges{};
    TaskGroupLayer* groupLayer = nullptr;
    DailyRunLayer* dailyLayer = nullptr;
    TaskChest* chest = nullptr;
};

} // namespace game
