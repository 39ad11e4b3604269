#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The panel in which an award code is entered.
class ExchangeScene : public MyScene {
public:
    static inline bool canGet = false;
    static inline std::string failDesc;
    static inline std::vector<int> awardIdVector;
    static inline std::vector<int> awardCountVector;

    static Ref<ExchangeScene> create();
};

} // namespace game
