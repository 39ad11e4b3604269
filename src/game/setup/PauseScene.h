#pragma once

#include "game/foundation/MyScene.h"

namespace game {

class SelectionMarker;

/// The pause panel of a run: the level's tasks above three buttons that slide under a fixed marker.
class PauseScene : public MyScene {
public:
    static Ref<PauseScene> create();
    PauseScene();

protected:
    void onFrame(float seconds) override;

private:
    enum Button { kQuit, kResume, kRestart, kButtonCount };
    enum class State { Idle, Sliding, Chosen };

    void addLevel(Node* panel);
    void addButtons(Node* panel);
    void readKeys();
    void slide(int direction);
    void actOnChoice();

    State state = State::Idle;
    int selected = kResume;
    Node* frame;
    Node* keyHint;
    SelectionMarker* marker = nullptr;
    std::array<Node*, kButtonCount> buttons{};
};

} // namespace game
