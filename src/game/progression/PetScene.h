#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The screen on which pets are fed.
class PetScene : public MyScene {
public:
    static inline int petIndex = 10;

    static Ref<PetScene> create();
};

} // namespace game
