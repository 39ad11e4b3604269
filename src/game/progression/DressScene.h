#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The costume screen.
class DressScene : public MyScene {
public:
    static Ref<DressScene> create();
};

} // namespace game
