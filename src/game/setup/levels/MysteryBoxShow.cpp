/*
 * Runs the opening of a mystery box from a frame countdown. The constructor creates the box and
 * the reward transparent and darkens the background. After that the owner calls step once per
 * frame; at three values of the countdown it starts the opening, the reveal and the fade, and it
 * reports when the show is over.
 */
#include "game/setup/levels/MysteryBoxShow.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/home/treasure/TreasureScene.h"

#include <fmt/core.h>

namespace game {
namespace {

// Values of the countdown.
constexpr int kOpensAt = 270;
// The countdown starts at 300 and falls, so the box opens after 30 steps, the reward appears after
// 130 and everything fades after 250.
constexpr int kRevealsAt = 170;
constexpr int kFadesAt = 50;

} // namespace

MysteryBoxShow::MysteryBoxShow(Reward reward) {
    const int kind = static_cast<int>(reward.type);
    dimming = addColorLayer(this, kBlack, {.opacity = 0});
    box = addArmature(this, "treasureScene/elements/baoxiang2.ExportJson", {.at = {640, 300}, .opacity = 0});
    icon = addSprite(this, fmt::format("treasureScene/ui/rewardIcon{}.png", kind),
                     {.at = {640, 420}, .opacity = 0, .cascade = true});
    // A child of the icon, which cascades its opacity, so the text fades in and out with the
    // picture.
    addLabel(icon, fonts::wb(), fmt::format("获得{}{}个", TreasureScene::rewardDes[kind], reward.count),
             {.at = {icon->getWidth() / 2, -20}, .anchor = anchor::kBottom});
    dimming->runAction(fadeTo(0.1f, 200));
}

bool MysteryBoxShow::step() {
    // The 300th call brings the countdown to 0 and still returns true; the next one returns false,
    // and so do later calls.
    if (countdown == 0) return false;
    switch (--countdown) {
    case kOpensAt:
        box->setOpacity(kOpaque);
        box->play(0, false);
        Globe::playEffect("music/sfx_ui_treasure.ogg");
        break;
    case kRevealsAt:
        box->play(1, true);
        icon->runAction(fadeIn(0.5f));
        break;
    case kFadesAt:
        for (Node* piece : getChildren()) piece->runAction(fadeOut(0.5f));
        break;
    }
    return true;
}

} // namespace game
