/*
 * Spreads login, requests and the change of scene over several frames. A negative
 * `HttpUtils::isLogin` holds everything back; after that `hasRequested` lets the requests go out
 * once, and the next frame opens the main menu.
 */
#include "game/home/SkipScene.h"

#include "engine/core/Log.h"
#include "game/foundation/Bridge.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"

namespace game {

Ref<SkipScene> SkipScene::create() {
    return make<SkipScene>();
}

void SkipScene::onEntered() {
    startInput();
    if (HttpUtils::isLogin >= 0) return;
    HttpUtils::getInstance().login();
    logLine("login");
}

void SkipScene::onFrame(float) {
    if (hasRequested) return showScene<MainScene>(Transition::Fade);
    if (HttpUtils::isLogin < 0) return;

    callJava(JavaCommand::kHomePageUp);
    MainScene::requestProgress();
    using enum GameData;
    HttpUtils::getInstance().getGameData(
        {CharactersUnlocked, LoginDays, MysteryBoxes, GoldBoxes, NickName, FieldStones});
    hasRequested = true;
}

} // namespace game
