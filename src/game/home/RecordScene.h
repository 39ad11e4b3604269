#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The list of the player's past draws.
class RecordScene : public MyScene {
public:
    static inline int treasureRecordAllNum = 0;
    static inline std::vector<std::string> treasureRecordVector;

    static Ref<RecordScene> create();
};

} // namespace game
