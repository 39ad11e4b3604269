/*
 * Asks the shell for the platform's login, polls a flag until it is reported, then logs in to the
 * server and shows the title.
 */
#include "game/home/LoginScene.h"

#include "engine/core/Log.h"
#include "game/foundation/Bridge.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MenuScene.h"

namespace game {

Ref<LoginScene> LoginScene::create() {
    return make<LoginScene>();
}

LoginScene::LoginScene() {
    // Cleared before the request, so that a report arriving during the call is not overwritten.
    isLogin = false;
    callJava(JavaCommand::kLogIn);
    logLine("android login");
    startInput();
}

void LoginScene::onFrame(float) {
    if (!isLogin) return;
    // The title waits for the answer.
    HttpUtils::getInstance().login();
    showScene<MenuScene>();
}

} // namespace game
