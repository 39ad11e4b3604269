/*
 * Hands over to the run scene, through a fade, once frames arrive.
 */
#include "game/setup/ReloadScene.h"

#include "game/run/GameScene.h"

namespace game {

Ref<ReloadScene> ReloadScene::create() {
    return make<ReloadScene>();
}

void ReloadScene::onFrame(float) {
    showScene<GameScene>(Transition::Fade);
}

} // namespace game
