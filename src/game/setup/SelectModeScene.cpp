/*
 * Shows the modes on a ring and carries the chosen one into the level selection. The state moves
 * from spinning in, through choosing, to spinning out, but only when the ring has come to rest. A
 * flag set by Back tells the last step which scene to open.
 */
#include "game/setup/SelectModeScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/MyArmature.h"
#include "game/home/MainScene.h"
#include "game/run/GameScene.h"
#include "game/setup/RaceScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/widgets/SelectionMarker.h"

#include <fmt/core.h>

namespace game {

Ref<SelectModeScene> SelectModeScene::create() {
    return make<SelectModeScene>();
}

SelectModeScene::SelectModeScene() {
    addPublicBg();
    for (int mode = 0; mode < ring.size(); ++mode)
        ring.add(addSprite(this, fmt::format("selectModeScene/btn{}.png", mode)));
    ring.land();
    ring.stack();
    marker = addRingMarker(this);
    addSprite(this, "talentScene/elements/TF_rw_2.png", {.at = {690, 360}, .z = 5});
    addLoopingArmature(this, "mainScene/ui/mafazhen.ExportJson", {.at = {660, 100}, .anchor = anchor::kCentre});
}

void SelectModeScene::onFrame(float) {
    const bool isAtRest = ring.step();
    marker->setVisible(isAtRest && state == State::Choosing);
    if (!isAtRest) return;

    switch (state) {
    case State::SpinningIn:
        ring.setPace(0.5f);
        state = State::Choosing;
        break;
    case State::Choosing: readKeys(); break;
    case State::SpinningOut: showNextScene(); break;
    }
    keyReset();
}

void SelectModeScene::readKeys() {
    if (isKeyPressed(RemoteKey::Right)) {
        // The state stays `Choosing` during a turn; the moving ring itself keeps the keys from
        // being read.
        ring.turnRight();
    } else if (isKeyPressed(RemoteKey::Left)) {
        ring.turnLeft();
    } else if (isKeyPressed(RemoteKey::Back)) {
        isGoingBack = true;
        spinOut();
    } else if (isKeyPressed(RemoteKey::Ok)) {
        // The mode is set before either way on. Race opens its panel on top and leaves the state
        // alone, so the ring is still there to choose from when the panel closes.
        GameScene::gameMode = frontMode();
        frontMode() == GameMode::Race ? openOverlay(RaceScene::create()) : spinOut();
    }
}

void SelectModeScene::spinOut() {
    ring.setPace(1);
    ring.foldAway();
    state = State::SpinningOut;
}

void SelectModeScene::showNextScene() {
    isGoingBack ? showScene<MainScene>() : showScene<SelectMapScene>();
}

} // namespace game
