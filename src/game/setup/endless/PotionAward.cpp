/*
 * Plays the award of one potion as a timed chain of actions on a dark layer. The constructor
 * creates the pieces transparent and queues the whole show: veil, chest, sound, then potion and
 * text. When that chain ends the layer is still, and the owner can call dismiss, which starts a
 * second chain that fades everything out.
 */
#include "game/setup/endless/PotionAward.h"

#include "engine/scene/Build.h"
#include "engine/scene/Director.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/setup/EnterEndlessScene.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr float kVeilSeconds = 0.5f;
constexpr float kRevealSeconds = 1;

ActionPtr waitFrames(int frames) {
    return delay(frames * kFrameSeconds);
}

} // namespace

PotionAward::PotionAward(int potion) : ColorLayer(kBlack, 0) {
    chest = addArmature(this, "treasureScene/elements/baoxiang1.ExportJson", {.at = {640, 290}, .opacity = 0});
    line = addLabel(this, fonts::wb27(), fmt::format("恭喜获得{}x1", EnterEndlessScene::propName[potion]),
                    {.at = {640, 260}, .opacity = 0});
    icon =
        addSprite(this, fmt::format("endlessScene/icon/endlessIcon{}.png", potion), {.at = {640, 380}, .opacity = 0});

    // The closing delay lasts as long as the fades that showPotion starts on other nodes. Without
    // it the layer would count as still while the potion was only beginning to appear.
    runAction(sequence(fadeTo(kVeilSeconds, 200), waitFrames(10), call([this] { openChest(); }), waitFrames(40),
                       call([] { Globe::playEffect("music/sfx_ui_getitem.ogg"); }), waitFrames(10),
                       call([this] { showPotion(); }), delay(kRevealSeconds)));
}

void PotionAward::openChest() {
    chest->setOpacity(kOpaque);
    chest->play(0, false);
}

void PotionAward::showPotion() {
    // Switches from the opening, played once, to a looping animation.
    chest->play(1, true);
    line->runAction(fadeIn(kRevealSeconds));
    icon->runAction(fadeIn(kRevealSeconds));
}

void PotionAward::dismiss() {
    dismissed = true;
    for (Node* piece : getChildren()) piece->runAction(fadeOut(kVeilSeconds));
    // The extra 30 frames keep the layer busy after the fade, so isStill turns true only after
    // that pause.
    runAction(sequence(fadeOut(kVeilSeconds), waitFrames(30)));
}

} // namespace game
