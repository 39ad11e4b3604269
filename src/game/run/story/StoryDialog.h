#pragma once

#include "engine/core/Ref.h"
#include "game/world/dialog/Dialog.h"

#include <vector>

namespace engine {
class Label;
class Layer;
class Node;
} // namespace engine

namespace game {

class MyScene;

/// The story before a level, row by row, or the prologue of an endless run. It leaves the screen when it is destroyed.
class StoryDialog {
public:
    explicit StoryDialog(Node* parent);
    ~StoryDialog();

    /// Adds the background, and starts an endless run's prologue.
    void raiseCurtain();
    /// One frame, taking the scene's keys: OK finishes a line, and Back skips a story that has been seen before.
    void updateDialog(MyScene& scene);
    bool isOver() const { return isDialogOver; }

private:
    void startNextRow();
    void hideSpeaker(Dialog& row);
    void finish();

    Ref<Layer> dialogLayer;
    std::vector<Dialog> dialogVector;
    std::size_t dialogIndex = 0;
    Label* lastPrologueLine = nullptr;
    bool canSkip;
    bool isDialogOver = false;
};

} // namespace game
