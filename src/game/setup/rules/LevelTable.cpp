/*
 * Turns rows of the level table into task texts and into the static set-up of a run. The arrays
 * are indexed by enum value, so their order must follow the enums in the header.
 */
#include "game/setup/rules/LevelTable.h"

#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"

#include <fmt/core.h>

namespace game {

std::string_view Level::mainTaskDes() const {
    constexpr std::array kTexts{"成功抵达终点", "限定时间内到达终点", "抵达终点前击退BOSS"};
    return kTexts[static_cast<int>(mainTask)];
}

std::string Level::branchTaskDes() const {
    constexpr std::array kTexts{"得分达到{}",   "消灭{}只寄居蟹", "消灭{}只蜘蛛",
                                "收集{}个音符", "收集{}个蛋糕",   "音符空间中得到{}分"};
    // The pattern is picked at run time, so `fmt::runtime` is needed to bypass the compile-time
    // format check. The first level fills 3000 into the score text.
    return fmt::format(fmt::runtime(kTexts[static_cast<int>(branchMeasure)]), branchTaskGoal);
}

void setUpStoryRun(int levelIndex) {
    constexpr std::array kModeOfTask{GameMode::Plain, GameMode::Timed, GameMode::Boss};

    const Level& level = kLevels[levelIndex];
    SelectMapScene::levelIndex = levelIndex;
    SelectMapScene::mapIndex = level.mapId;
    SelectMapScene::bossType = level.bossTypeData;
    GameScene::gameMode = kModeOfTask[static_cast<int>(level.mainTask)];
}

void setUpEndlessRun() {
    // The story levels use sets 0 to 4, so this one is the endless run's alone.
    constexpr int kEndlessScenery = 5;

    SelectMapScene::levelIndex = 0;
    SelectMapScene::mapIndex = kEndlessScenery;
    SelectMapScene::bossType = kNoBoss;
    GameScene::gameMode = GameMode::Endless;
}

} // namespace game
