#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The empty screen between a run and its restart.
class ReloadScene : public MyScene {
public:
    static Ref<ReloadScene> create();
};

} // namespace game
