/*
 * Shows a failure panel over a night sky, then ends the director and sends the shell the quit
 * command on OK or a direction key. Input starts only at the end of the pop-in sequence, so no key
 * acts while the panel is still appearing.
 */
#include "game/foundation/HttpErrorScene.h"

#include "engine/scene/Build.h"
#include "engine/scene/Director.h"
#include "game/foundation/Bridge.h"
#include "game/foundation/Fonts.h"
#include "game/widgets/MirroredPanel.h"
#include "game/widgets/Motions.h"

namespace game {

Ref<HttpErrorScene> HttpErrorScene::create() {
    return make<HttpErrorScene>();
}

HttpErrorScene::HttpErrorScene() {
    addSprite(this, "globe/nightSky.jpg", {.at = kScreenCentre});
    auto* panel = addLayer(this, {.z = 1, .scale = 0});
    addMirroredPanel(panel, "chooseScene/ui/chooseBg.png", {.at = kScreenCentre, .z = 2});
    addSprite(panel, "chooseScene/ui/offline.png", {.at = kScreenCentre, .z = 2});
    addLabel(panel, fonts::arial(30), "网络连接失败,请重新登录", {.at = kScreenCentre, .z = 2});
    panel->runAction(sequence(popIn(), call([this] { startInput(); })));
}

void HttpErrorScene::onFrame(float) {
    using enum RemoteKey;
    if (isAnyKeyPressed({Ok, Right, Left, Up, Down})) {
        Director::get().end();
        callJava(JavaCommand::kQuit);
    }
    // Other keys, such as Back, are never asked for here, so they consume nothing.
    keyReset();
}

} // namespace game
