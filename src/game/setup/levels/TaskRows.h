#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "game/foundation/Types.h"

#include <string>

namespace game {

/// Where the pieces of a level's two task rows stand in their parent.
struct TaskRowLayout {
    float mainY;
    float branchY;
    float iconX;
    float textX;
    float barX;
    float checkX;
    float stonesX;
    Vec2 hint;
    Ref<Font> hintFont;
    float hintScale = 1;
};

/// Shows a level's main task, its branch task with the reward that it would bring, and its magic stones.
void addTaskRows(Node* parent, int levelIndex, const TaskRowLayout& layout);

/// The picture of a branch task's reward: the level's pet fragment the first time, a mystery box after that.
std::string branchRewardPicture(int levelIndex, bool isRepeat);
/// The picture of a scenery set.
std::string sceneryPicture(int mapId);

} // namespace game
