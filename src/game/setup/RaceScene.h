#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The entry panel of a race.
class RaceScene : public MyScene {
public:
    static Ref<RaceScene> create();
};

} // namespace game
