#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The settings panel.
class SetScene : public MyScene {
public:
    static inline bool onEnter = true;

    static Ref<SetScene> create();
};

} // namespace game
