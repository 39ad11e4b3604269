/*
 * Asks whether to quit, with "yes" on the left and "no" on the right. The keys move the choice,
 * and Ok either passes the quit command to the shell or starts the closing motions. The scene
 * itself goes away only after the panel has finished shrinking.
 */
#include "game/home/ExitScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Bridge.h"
#include "game/home/YesNoRow.h"
#include "game/widgets/MirroredPanel.h"
#include "game/widgets/Motions.h"
#include "game/widgets/SelectionMarker.h"

namespace game {
namespace {

constexpr YesNoRow::Style kRowStyle{.spacing = 160, .slideSeconds = 0.2f, .glowSeconds = 1};

} // namespace

Ref<ExitScene> ExitScene::create() {
    return make<ExitScene>();
}

ExitScene::ExitScene()
    : dimming(addColorLayer(this, kBlack, {.opacity = 0})), panel(addLayer(this, {.z = 1, .scale = 0})),
      choice(panel->addChild(make<YesNoRow>(kRowStyle), {.at = {640, 290}, .z = 3})) {
    addMirroredPanel(panel, "chooseScene/ui/chooseBg1.png", {.at = kScreenCentre, .z = 2});
    addMirroredPanel(panel, "chooseScene/ui/chooseBg.png", {.at = kScreenCentre, .z = 2});
    addSprite(panel, "chooseScene/ui/title3.png", {.at = {640, 410}, .z = 3});
    choice->getMarker()->setOrbitDegreesPerFrame(5);

    dimming->runAction(fadeTo(0.2f, 200));
    panel->runAction(popIn());
    startInput();
}

void ExitScene::onFrame(float) {
    // One key is handled in a frame; if several are pressed, Right comes before Left and Left
    // before Ok.
    if (isKeyPressed(RemoteKey::Right))
        choice->select(false);
    else if (isKeyPressed(RemoteKey::Left))
        choice->select(true);
    else if (isKeyPressed(RemoteKey::Ok))
        confirm();
    keyReset();
    closeWhenDone(panel);
}

void ExitScene::confirm() {
    if (choice->isYes()) {
        // Returns without beginning to close, so the panel stays on the screen while the shell
        // acts.
        callJava(JavaCommand::kQuit);
        return;
    }
    // The closing is only begun here; the check at the end of `onFrame` completes it in a later
    // frame.
    beginClosing();
    panel->runAction(popOut());
    dimming->runAction(fadeOut(0.2f));
}

} // namespace game
