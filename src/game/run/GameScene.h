#pragma once

#include "game/foundation/MyScene.h"
#include "game/run/RunStage.h"

namespace game {

/// The scene in which a level, the newcomer run or an endless run is played.
class GameScene : public MyScene {
public:
    static inline RunStage stage = RunStage::Loading;
    static inline GameMode gameMode = GameMode::Plain;
    static inline ReviveAnswer tipIndex = ReviveAnswer::Revive;
    static inline bool isPause = false;
    static inline bool isGaming = false;
    static inline bool passLevelSuccess = false;
    static inline float score = 0;
    static inline int runingDistance = 0;
    static inline int collectCrab = 0;
    static inline int collectSpider = 0;
    static inline int collectNote = 0;
    static inline int collectCake = 0;
    static inline int noteScore = 0;
    static inline int currentGotStar = 0;
    static inline int currentItemGotStar = 0;
    static inline int currentItemRequestStar = 0;
    static inline float currentGotItemRequestScore = 0;

    static Ref<GameScene> create();
};

} // namespace game
