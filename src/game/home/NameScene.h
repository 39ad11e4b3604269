#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The panel in which the player chooses a nickname.
class NameScene : public MyScene {
public:
    /// The values of `showFontType`.
    static constexpr int kDrawnName = 1;
    static constexpr int kTypedName = 2;
    /// Empty for a newcomer.
    static inline std::string userName;
    static inline int showFontType = kDrawnName;
    static inline bool canNickName = true;
    static inline bool canCallKeyBoard = false;

    static Ref<NameScene> create();
};

} // namespace game
