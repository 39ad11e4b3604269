/*
 * Asks a yes-or-no question and leaves the answer in RunState::tipIndex. The left and right keys
 * move the choice, and the confirming key stores it and starts closing the panel.
 */
#include "game/run/hud/RebornTip.h"

#include "engine/formats/PropertyList.h"
#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/MyArmature.h"
#include "game/foundation/RemoteKey.h"
#include "game/run/RunState.h"

namespace game {

RebornTip::RebornTip() : frame(addPopUp()) {
    addSprite(frame, "tipScene/ui/bg.png");
    addLabel(frame, fonts::comic(30), configuration().text("rebornTip"), {.at = {0, 50}});
    for (int i = 0; i < std::ssize(buttons); ++i) {
        // Button 0, the yes, stands at -120 and button 1 at 120.
        buttons[i] = addLoopingArmature(frame, "petScene/ui/UI_button.ExportJson", {.at = {240 * i - 120, -80}});
        addLabel(buttons[i], fonts::wb30(), i == 0 ? "确定" : "取消");
    }
    select(true);
}

void RebornTip::select(bool isYes) {
    isYesSelected = isYes;
    buttons[0]->setScale(isYes ? 1 : 0.8f);
    buttons[1]->setScale(isYes ? 0.8f : 1);
}

void RebornTip::onFrame(float) {
    // Input is not read once the closing is done.
    if (closeWhenDone(frame)) return;
    if (isKeyPressed(RemoteKey::Left)) select(true);
    if (isKeyPressed(RemoteKey::Right)) select(false);
    // Tested after the arrows, so a choice changed in this frame is the one that is stored.
    if (isKeyPressed(RemoteKey::Ok)) {
        RunState::tipIndex = isYesSelected ? ReviveAnswer::Revive : ReviveAnswer::GiveUp;
        removeTipsBg(frame);
    }
    keyReset();
}

} // namespace game
