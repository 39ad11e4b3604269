/*
 * Updates the static values that a run shares with the screens around it, and clears them for the
 * next run while leaving gameMode as chosen.
 */
#include "game/run/RunState.h"

#include "game/home/NameScene.h"

namespace game {

bool RunState::isNewcomerRun() {
    return NameScene::userName.empty();
}

void RunState::countForTasks(TaskCounter counter, float amount) {
    for (int entry : {counter + 0, counter + 1}) {
        // Fractions are cut at each call: 3 plus 1.5 is stored as 4.
        taskCompleteData[entry] = static_cast<int>(static_cast<float>(taskCompleteData[entry]) + amount);
    }
}

void RunState::resetRunState() {
    stage = RunStage::Loading;
    tipIndex = ReviveAnswer::Revive;
    isGaming = true;
    isPause = passLevelSuccess = isPetSaved = isWind = isRoadCrash = isDistanceFlash = isShowAlertSoundEffect = false;
    score = mapSpeedX = mapSpeedY = mapBeMoveSpeed = 0;
    runingDistance = collectCrab = collectSpider = collectNote = collectCake = noteScore = 0;
    currentGotStar = deathCount = petSavePlayerCount = 0;
    coinSoundId = -1;
    // Entry 0 becomes 2 and the other 24 become 0.
    taskCompleteData = {2};
}

} // namespace game
