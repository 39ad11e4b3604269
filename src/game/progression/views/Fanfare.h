#pragma once

#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/widgets/Motions.h"

namespace game {

/// Pops up one of the banners that cheer a new level, skill or costume. It stays until it is given a `popOut`.
inline void playFanfare(MyArmature* banner) {
    constexpr int kCheer = 1;
    banner->play(kCheer, false);
    banner->runAction(popIn());
    Globe::playEffect("music/sfx_ui_levelup.ogg");
}

} // namespace game
