#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The offer to revive for star diamonds.
class RebornScene : public MyScene {
public:
    static Ref<RebornScene> create();
};

} // namespace game
