#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The character selection.
class SelectRoleScene : public MyScene {
public:
    static inline PerCharacter<bool> playerUnlock{true};
    static inline int continueLoginDay = 0;
    static inline bool isEndVideo = false;

    static Ref<SelectRoleScene> create();
};

} // namespace game
