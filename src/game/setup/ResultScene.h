#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The results of a cleared level.
class ResultScene : public MyScene {
public:
    static inline int boardIndex = 0;
    static inline bool isGotAllItem = false;

    static Ref<ResultScene> create();
};

} // namespace game
