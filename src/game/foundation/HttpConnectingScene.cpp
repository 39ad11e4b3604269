/*
 * Starts its own update on construction, so that it can poll `HttpUtils::sendNum` each frame and
 * close itself at zero.
 */
#include "game/foundation/HttpConnectingScene.h"

#include "game/foundation/net/HttpUtils.h"

namespace game {

Ref<HttpConnectingScene> HttpConnectingScene::create() {
    return make<HttpConnectingScene>();
}

HttpConnectingScene::HttpConnectingScene() {
    startInput();
}

void HttpConnectingScene::onFrame(float) {
    if (HttpUtils::sendNum == 0) closeOverlay();
}

} // namespace game
