#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The calendar of daily login awards.
class DailyAwardScene : public MyScene {
public:
    static inline int getAwardDays = 0;

    static Ref<DailyAwardScene> create();
};

} // namespace game
