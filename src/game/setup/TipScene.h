#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// A tip that OK closes. Its only text is the reward of a race, and no screen opens it.
class TipScene : public MyScene {
public:
    enum class Type : int { RaceReward = 0 };

    TipScene();
    void setType(Type type);

protected:
    void onFrame(float seconds) override;

private:
    Node* frame;
    Label* label;
};

} // namespace game
