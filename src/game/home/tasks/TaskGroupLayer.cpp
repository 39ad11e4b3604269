/*
 * Builds the task page once, with its level and award slots hidden, and `show` then fills it. The
 * text and the suggested levels are passed in, while progress and awards are read from the statics
 * of `TaskScene`, so those must be up to date before the call. Calling it again reuses the same
 * nodes.
 */
#include "game/home/tasks/TaskGroupLayer.h"

#include "game/foundation/Fonts.h"
#include "game/home/tasks/AwardIcon.h"
#include "game/home/tasks/TaskScene.h"

namespace game {

TaskGroupLayer::TaskGroupLayer() {
    auto* board = addSprite(this, "taskScene/bg0.png", {.cascade = true});
    description =
        addLabel(board, fonts::wb(), "--/--", {.at = {40, 260}, .anchor = anchor::kTopLeft})->setLineWidth(470);
    addProgressBar(board);
    for (int i = 0; auto& slot : levelSlots) slot = addLevelSlot(board, i++);
    for (int i = 0; auto& slot : awardSlots) slot = addAwardSlot(board, i++);
}

void TaskGroupLayer::addProgressBar(Node* board) {
    auto* track = addSprite(board, "taskScene/progressBarBg.png",
                            {.at = {20, 200}, .anchor = anchor::kBottomLeft, .cascade = true});
    progressBar = addProgress(track, "taskScene/progressBar.png", ProgressTimer::Kind::Bar,
                              {.at = {8, 13}, .anchor = anchor::kLeft});
    done = addLabel(track, fonts::wb(), "--", {.at = {240, 13}, .anchor = anchor::kRight});
    addLabel(track, fonts::wb(), "/", {.at = {250, 13}});
    needed = addLabel(track, fonts::wb(), "--", {.at = {260, 13}, .anchor = anchor::kLeft});
}

TaskGroupLayer::LevelSlot TaskGroupLayer::addLevelSlot(Node* board, int index) {
    // Slots stand 75 apart: index 2 is at x = 60 + 150 = 210.
    auto* button = addSprite(board, "taskScene/levelButton.png",
                             {.at = {60 + 75 * index, 160}, .scale = 0.35f, .visible = false, .cascade = true});
    // As a child of the button, the number takes on its scale and is hidden along with it.
    return {button, button->addChild(make<Sprite>(), {.at = button->getCentre()})};
}

TaskGroupLayer::AwardSlot TaskGroupLayer::addAwardSlot(Node* board, int index) {
    Node* whole = addNode(board, {.at = {110 + 185 * index, 57}, .visible = false, .cascade = true});
    addSprite(whole, "taskScene/priceIconbg.png", {.at = {70, 0}});
    return {whole, whole->addChild(make<Sprite>()),
            addLabel(whole, fonts::wb(), "", {.at = {40, 0}, .anchor = anchor::kLeft})};
}

void TaskGroupLayer::show(const std::vector<int>& levels, const std::string& text) {
    description->setText(text);
    // A finished task is capped at 100, so 5 of 4 fills the bar although the label still says 5.
    // This test also keeps a requirement of 0 with no progress from being divided by. The float
    // factor keeps fractions: 3 of 4 gives 75.
    progressBar->setPercentage(
        tasks::isGroupDone() ? 100 : TaskScene::currentTaskProgress * 100.0f / TaskScene::requestTaskProgress);
    done->setNumber(TaskScene::currentTaskProgress);
    needed->setNumber(TaskScene::requestTaskProgress);

    // Goes over the slots and not the levels: slots left from a longer list are hidden, and levels
    // beyond the sixth are not shown.
    for (std::size_t i = 0; i < levelSlots.size(); ++i) {
        levelSlots[i].button->setVisible(i < levels.size());
        if (i < levels.size()) levelSlots[i].number->setTexture(fmt::format("selectMapScene/ui/{}.png", levels[i]));
    }
    for (int i = 0; const Reward& award : tasks::groupAwards()) {
        const AwardSlot& slot = awardSlots[i++];
        // A missing award must be hidden as a whole, because `awardIconOf` gives even `None` the
        // picture of magic books.
        slot.whole->setVisible(award.type != RewardType::None);
        slot.icon->setTexture(awardIconOf(award.type));
        slot.count->setNumber(award.count);
    }
}

} // namespace game
