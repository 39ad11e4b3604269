#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The title screen.
class MenuScene : public MyScene {
public:
    static inline bool fromMenu = false;
    static inline bool isEndOpenningVideo = false;
    static inline bool isFirstGame = false;
    static inline bool isStart = false;
    static inline bool isGetCharacterInfo = false;

    static Ref<MenuScene> create();
};

} // namespace game
