#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The panel that asks whether to leave the game.
class ExitScene : public MyScene {
public:
    static Ref<ExitScene> create();
};

} // namespace game
