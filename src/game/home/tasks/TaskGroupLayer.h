#pragma once

#include "engine/scene/Build.h"
#include "game/foundation/Types.h"
#include "game/home/rules/TaskClaims.h"

namespace game {

/// The page of the current task: its text, its progress, the levels that suit it and its awards.
class TaskGroupLayer : public Node {
public:
    TaskGroupLayer();

    /// The progress and the awards come from the statics of `TaskScene`.
    void show(const std::vector<int>& levels, const std::string& text);

private:
    struct LevelSlot {
        Node* button = nullptr;
        Sprite* number = nullptr;
    };
    struct AwardSlot {
        Node* whole = nullptr;
        Sprite* icon = nullptr;
        Label* count = nullptr;
    };

    void addProgressBar(Node* board);
    static LevelSlot addLevelSlot(Node* board, int index);
    static AwardSlot addAwardSlot(Node* board, int index);

    Label* description = nullptr;
    ProgressTimer* progressBar = nullptr;
    Label* done = nullptr;
    Label* needed = nullptr;
    std::array<LevelSlot, tasks::kSuggestedLevels> levelSlots;
    std::array<AwardSlot, 2> awardSlots;
};

} // namespace game
