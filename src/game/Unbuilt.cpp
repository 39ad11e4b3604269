// Screens that are not written yet. Each definition gives way to the real one; this file goes with the last of them.

#include "engine/core/Log.h"
#include "game/home/ExchangeScene.h"
#include "game/home/RankScene.h"
#include "game/home/SetScene.h"
#include "game/home/TaskScene.h"
#include "game/progression/DressScene.h"
#include "game/progression/PetScene.h"
#include "game/progression/TalentScene.h"

#define UNBUILT(Screen)                                                                                                \
    [[gnu::weak]] Ref<Screen> Screen::create() {                                                                       \
        reportFault(#Screen, "not built yet");                                                                         \
        return nullptr;                                                                                                \
    }

namespace game {

UNBUILT(SetScene)
UNBUILT(ExchangeScene)
UNBUILT(RankScene)
UNBUILT(TaskScene)
UNBUILT(TalentScene)
UNBUILT(DressScene)
UNBUILT(PetScene)

[[gnu::weak]] void RankScene::showRanks(const std::vector<RankRow>&) {}
[[gnu::weak]] void TaskScene::showTaskGroup(const std::vector<int>&, const std::string&) {}
[[gnu::weak]] void TaskScene::showDailyTask(const std::vector<DailyBox>&) {}

} // namespace game
