#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The pause panel of a run.
class PauseScene : public MyScene {
public:
    static Ref<PauseScene> create();
};

} // namespace game
