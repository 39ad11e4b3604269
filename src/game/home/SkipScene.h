#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// A blank screen that logs in if need be, asks for the saved game and fades to the main menu, which waits for the
/// answers. No menu leads here.
class SkipScene : public MyScene {
public:
    static Ref<SkipScene> create();

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    bool hasRequested = false;
};

} // namespace game
