/*
 * Draws the task information of one level into a parent that the caller supplies. The caller's
 * layout gives the positions, so the same code can serve panels of different shapes. What is shown
 * depends on the level table and on the progress held in SelectMapScene, both indexed by
 * levelIndex. The nodes are built once from the progress at that moment; later changes do not
 * reach them.
 */
#include "game/setup/levels/TaskRows.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/rules/LevelTable.h"

#include <fmt/core.h>

namespace game {
namespace {

// Shared by both tasks: the bar goes in first and the text after it, at the same height.
void addRow(Node* parent, const TaskRowLayout& layout, float y, std::string_view text) {
    addSprite(parent, "selectMapScene/ui/labelBar.png", {.at = {layout.barX, y}})->setScaleX(0.9f);
    addLabel(parent, fonts::wb(), text, {.at = {layout.textX, y}, .anchor = anchor::kLeft});
}

void addMainTask(Node* parent, int levelIndex, const TaskRowLayout& layout) {
    const Level& level = kLevels[levelIndex];
    addRow(parent, layout, layout.mainY, level.mainTaskDes());
    // The value of the mainTask enum is part of the file name, so renumbering the enum would call
    // for renaming the pictures.
    addSprite(parent, fmt::format("selectMapScene/task/taskMode{}.png", static_cast<int>(level.mainTask)),
              {.at = {layout.iconX, layout.mainY}});
    // Leaves out just the tick; the row itself is already in place.
    if (!SelectMapScene::mainTaskCompleted[levelIndex]) return;
    auto* box =
        addSprite(parent, "selectMapScene/task/checkBg.png", {.at = {layout.checkX, layout.mainY}, .cascade = true});
    addSprite(box, "selectMapScene/task/check.png", {.at = box->getCentre() + Vec2{0, 5}, .scale = 0.7f});
}

void addBranchTask(Node* parent, int levelIndex, const TaskRowLayout& layout) {
    // Once the level's flag is set, both the picture and the hint change from the pet fragment to
    // the mystery box.
    const bool isRepeat = SelectMapScene::isFirstCompleted[levelIndex];
    addRow(parent, layout, layout.branchY, kLevels[levelIndex].branchTaskDes());
    addSprite(parent, branchRewardPicture(levelIndex, isRepeat),
              {.at = {layout.iconX, layout.branchY}, .scale = 0.35f});
    addLabel(parent, layout.hintFont, isRepeat ? "重复闯关可以获得神秘宝箱" : "完成任务有机会获得精灵碎片",
             {.at = layout.hint, .scale = layout.hintScale});
}

} // namespace

void addTaskRows(Node* parent, int levelIndex, const TaskRowLayout& layout) {
    addMainTask(parent, levelIndex, layout);
    addBranchTask(parent, levelIndex, layout);
    for (int i = 0; i < kStonesPerLevel; ++i) {
        // Taken stones fill from the left. With a count of 2, the pictures at stonesX and stonesX
        // + 45 show as taken and any further ones as open.
        const bool isTaken = i < SelectMapScene::magicAllNum[levelIndex];
        addSprite(parent, isTaken ? "selectMapScene/task/branchMode0.png" : "selectMapScene/task/branchMode1.png",
                  {.at = {layout.stonesX + 45 * i, layout.mainY}});
    }
}

// The repeat case returns first, so the level's petFrag is read only for a first completion.
std::string branchRewardPicture(int levelIndex, bool isRepeat) {
    if (isRepeat) return "selectMapScene/task/taskBox.png";
    return fmt::format("talentScene/ui/pet{}_1.png", kLevels[levelIndex].petFrag);
}

std::string sceneryPicture(int mapId) {
    return fmt::format("selectMapScene/ui/levelBg{}.png", mapId);
}

} // namespace game
