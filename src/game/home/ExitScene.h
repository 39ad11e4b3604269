#pragma once

#include "game/foundation/MyScene.h"

namespace game {

class YesNoRow;

/// The panel that asks whether to leave the game. Only "no" closes it: on "yes" the shell ends the application.
class ExitScene : public MyScene {
public:
    static Ref<ExitScene> create();
    ExitScene();

protected:
    void onFrame(float seconds) override;

private:
    void confirm();

    Node* dimming;
    Node* panel;
    YesNoRow* choice;
};

} // namespace game
