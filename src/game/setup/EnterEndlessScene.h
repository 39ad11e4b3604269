#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The panel that sells potions before an endless run.
class EnterEndlessScene : public MyScene {
public:
    static inline std::array<int, 3> endlessProp{};
    static constexpr std::array<int, 3> propPrice{15, 30, 15};

    static Ref<EnterEndlessScene> create();
};

} // namespace game
