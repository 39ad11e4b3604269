#pragma once

#include "game/foundation/MyScene.h"
#include "game/run/RunStage.h"
#include "game/widgets/Ring.h"

namespace game {

/// A ring of three modes: plain, timed and race. No menu leads here; only the race entry does.
class SelectModeScene : public MyScene {
public:
    static Ref<SelectModeScene> create();
    SelectModeScene();

protected:
    void onEntered() override { startInput(); }
    void onFrame(float seconds) override;

private:
    enum class State { SpinningIn, Choosing, SpinningOut };

    /// The slots stand in the order of the modes' numbers.
    GameMode frontMode() const { return static_cast<GameMode>(ring.front()); }
    void readKeys();
    void spinOut();
    void showNextScene();

    State state = State::SpinningIn;
    Ring ring{{.scales = {1, 0.5f, 0.8f}, .zOffset = -4}};
    Node* marker;
    bool isGoingBack = false;
};

} // namespace game
