#pragma once

#include "game/foundation/MyScene.h"
#include "game/foundation/net/Answers.h"

namespace game {

/// The prize wheel.
class TreasureScene : public MyScene {
public:
    static inline int treasureNum = 0;
    static inline int goldBoxNum = 0;
    static inline int curTime = 0;
    static inline int timeStamp = 0;
    static inline int drawAwardResult = 0;
    static constexpr std::array<std::string_view, 3> rewardDes{"金币", "星钻", "魔法书"};
    /// The items on the wheel, and the extras that can be bought onto it.
    static inline std::vector<WheelItem> leftPropVector;
    static inline std::vector<WheelItem> rightPropVector;
    static inline std::vector<std::string> playerPropDescVector;
    static inline std::vector<std::string> playerPropDescVector1;

    static Ref<TreasureScene> create();
};

} // namespace game
