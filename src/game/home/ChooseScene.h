#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The yes-or-no panel.
class ChooseScene : public MyScene {
public:
    static inline int chooseTag = 0;

    static Ref<ChooseScene> create();
};

} // namespace game
