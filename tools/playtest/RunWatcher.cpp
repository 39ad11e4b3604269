/*
 * Counts a death when the run's stage turns to Dead from another stage, so staying dead adds
 * nothing, and starts again from zero while a run loads.
 */
#include "playtest/RunWatcher.h"

#include "game/run/GameScene.h"

using namespace game;

namespace playtest {
namespace {

RunStage lastStage = RunStage::Loading;
int deaths = 0;

} // namespace

void watchRun() {
    if (GameScene::stage == RunStage::Loading) deaths = 0;
    if (GameScene::stage == RunStage::Dead && lastStage != RunStage::Dead) ++deaths;
    lastStage = GameScene::stage;
}

int deathsThisRun() {
    return deaths;
}

} // namespace playtest
