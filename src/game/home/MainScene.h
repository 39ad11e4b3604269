#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The main menu: a ring of entries that leads to every other screen.
class MainScene : public MyScene {
public:
    static constexpr float roundFrame = 6.2f;
    static constexpr float roundStartFrame = 3.15f;
    static constexpr float roundMoveSpeed = 10;
    static inline std::array<bool, 9> tutorial = filledWith<9>(true);
    static inline bool m_bIsNewHand = false;
    static inline bool selectLevelInGame = false;
    static inline bool isMain = true;
    /// Whether the task and the daily run have an award waiting; the answers set these and the badges follow them.
    static inline std::array<bool, 2> hasCompleteTip{};

    static Ref<MainScene> create();
};

} // namespace game
