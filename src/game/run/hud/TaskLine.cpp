/*
 * Chains three labels, each a child of the one before: the goal's words, the count at their right
 * edge and the target at the count's right edge. update polls the count and touches the labels
 * only when it has changed.
 */
#include "game/run/hud/TaskLine.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/run/RunTasks.h"
#include "game/setup/rules/LevelTable.h"

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace game {

namespace {

/// By `BranchMeasure`.
constexpr std::string_view kGoalWords[] = {"得分达到", "灭寄居蟹", "消灭蜘蛛",
                                           "收集音符", "收集蛋糕", "音符空间得分达到"};

} // namespace

TaskLine::TaskLine(Node* strip, int levelIndex, bool isShown) : levelIndex(levelIndex) {
    const Level& level = kLevels[levelIndex];
    const bool hasTwoLines = level.branchMeasure == BranchMeasure::NoteScore;
    auto* taskGoalLabel =
        addLabel(strip, fonts::wb(), kGoalWords[static_cast<int>(level.branchMeasure)],
                 {.at = {400, hasTwoLines ? 0 : 10}, .z = 1, .anchor = anchor::kBottomLeft, .visible = isShown});
    taskGoalLabel->setLineWidth(100);
    taskCountLabel =
        addLabel(taskGoalLabel, fonts::wb(), "", {.at = {taskGoalLabel->getWidth(), 0}, .anchor = anchor::kBottomLeft});
    taskTargetLabel = addLabel(taskCountLabel, fonts::wb(), fmt::format("/{}", level.branchTaskGoal),
                               {.anchor = anchor::kBottomLeft});
    update();
}

void TaskLine::update() {
    const int count = branchTaskCount(levelIndex);
    // shownCount starts at -1, so the call from the constructor gets past this even with a count
    // of 0.
    if (std::exchange(shownCount, count) == count) return;
    taskCountLabel->setNumber(count);
    if (count >= kLevels[levelIndex].branchTaskGoal) taskCountLabel->setColor(kRed);
    // A count going from 9 to 10 gets wider, so the target has to move along.
    taskTargetLabel->setPositionX(taskCountLabel->getWidth());
}

} // namespace game
