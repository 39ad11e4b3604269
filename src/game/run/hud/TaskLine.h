#pragma once

#include "game/foundation/Types.h"

namespace engine {
class Label;
class Node;
} // namespace engine

namespace game {

/// The level's branch task beside the progress strip: its words, the count, which turns red once it is enough, and the
/// goal.
class TaskLine {
public:
    TaskLine(Node* strip, int levelIndex, bool isShown);
    void update();

private:
    int levelIndex;
    int shownCount = -1;
    Label* taskCountLabel;
    Label* taskTargetLabel;
};

} // namespace game
