#pragma once

#include "game/foundation/Types.h"
#include "game/run/RunStage.h"

#include <array>

namespace game {

/// The entries of `RunState::taskCompleteData`. Each count is kept twice, here and in the entry after.
enum TaskCounter {
    kThornsCounter = 7,
    kPumpkinCounter = 9,
    kChestCounter = 11,
    kManaCounter = 13,
    kTransformCounter = 15,
    kBonusCoinCounter = 19
};

/// The plain values of the run being played, or played last: the screens around a run set it up and read its results
/// here.
struct RunState {
    static inline RunStage stage = RunStage::Loading;
    static inline GameMode gameMode = GameMode::Plain;
    static inline ReviveAnswer tipIndex = ReviveAnswer::Revive;
    static inline bool isPause = false;
    /// A run was started, so the next menu must start its music again.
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
    static inline int coinSoundId = -1; ///< of the last coin taken
    static inline int deathCount = 0;
    static inline std::array<int, 25> taskCompleteData{};

    /// The scroll of this frame, and the extra scroll while the screen catches up with a player who is ahead.
    static inline float mapSpeedX = 0;
    static inline float mapSpeedY = 0;
    static inline float mapBeMoveSpeed = 0;
    /// Where the frame's collisions have brought the player so far.
    static inline float playerX = 0;
    static inline float playerY = 0;

    static inline bool isPetSaved = false; ///< the pet has used up its rescues
    static inline int petSavePlayerCount = 0;
    static inline bool isWind = false;
    static inline bool isRoadCrash = false;
    static inline bool isDistanceFlash = false; ///< a distant lightning has struck
    static inline bool isShowAlertSoundEffect = false;

    /// The tutorial, which is played by whoever has no nickname yet.
    static bool isNewcomerRun();
    static bool isEndless() { return gameMode == GameMode::Endless; }
    static void countForTasks(TaskCounter counter, float amount = 1);
    /// Sets everything to what a run starts with, except what the screens before it chose.
    static void resetRunState();
};

} // namespace game
