/*
 * Shows one award in an animated chest. The chest and icon start at scale zero and the words
 * hidden; `reveal` plays the shine, pops the icon in and sets the words, and `shrinkAway` takes it
 * all off again.
 */
#include "game/home/tasks/TaskChest.h"

#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/home/tasks/TaskScene.h"
#include "game/widgets/Motions.h"

#include <fmt/core.h>

namespace game {

TaskChest::TaskChest()
    : ColorLayer(kBlack, 0),
      chest(addArmature(this, "treasureScene/elements/baoxiang1.ExportJson", {.at = {640, 460}, .scale = 0})),
      icon(chest->addChild(make<Sprite>(), {.at = {50, 250}, .z = 200, .scale = 0})),
      words(addLabel(chest, fonts::wb(), "", {.at = {50, -100}, .visible = false})->setLineWidth(200)) {}

bool TaskChest::hasOpened() const {
    return chest->isComplete();
}

void TaskChest::reveal(Reward award) {
    constexpr int kShineAnimation = 1;

    // The number picks both the picture and the entry of `showRewardString`, so the type must be
    // valid for both.
    const int type = static_cast<int>(award.type);
    Globe::playEffect("music/sfx_ui_treasure.ogg");
    chest->play(kShineAnimation, true);
    icon->setTexture(fmt::format("treasureScene/ui/rewardIcon{}.png", type));
    icon->runAction(popIn());
    words->setText(fmt::format("恭喜,获得了{}{}个", TaskScene::showRewardString[type], award.count));
    words->setVisible(true);
}

void TaskChest::shrinkAway() {
    chest->runAction(popOut());
    // The icon vanishes at once, while the chest shrinks through an action.
    icon->setScale(0);
    runAction(fadeOut(0.5f));
}

} // namespace game
