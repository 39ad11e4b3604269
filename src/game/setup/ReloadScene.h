#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The empty screen between a run and its restart, so that no two runs exist at once.
class ReloadScene : public MyScene {
public:
    static Ref<ReloadScene> create();

protected:
    void onEntered() override { startInput(); }
    void onFrame(float seconds) override;
};

} // namespace game
