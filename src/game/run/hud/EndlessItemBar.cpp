/*
 * Shows three potions on a panel, sells one of them and fades the panel away. A purchase uses the
 * stock in EnterEndlessScene before star diamonds, saves what it changed and sets the lock. The
 * slots array is indexed by the Potion value, as are the stock and the prices.
 */
#include "game/run/hud/EndlessItemBar.h"

#include "engine/render/Shader.h"
#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/net/GameData.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/setup/EnterEndlessScene.h"
#include "game/world/Pictures.h"
#include "game/world/effects/Effect.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <utility>

namespace game {

// The layer starts transparent and cascades its opacity, so one fade brings in the panel with its
// icons, tips and counts.
EndlessItemBar::EndlessItemBar(Node* parent)
    : endlessItemSelectBgLayer(addLayer(parent, {.at = kScreenCentre, .opacity = 0, .cascade = true})) {
    // The picture is the panel's top-left quarter.
    for (const Vec2 side : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        auto* quarter = addSprite(endlessItemSelectBgLayer, "gameScene/elements/bg.png");
        // Each quarter is shifted by half its size to meet the others at the centre. For a 400 by
        // 200 picture, side {1, -1} gives (200, -100), flipped both ways.
        quarter->setPosition(side.x * quarter->getWidth() / 2, side.y * quarter->getHeight() / 2);
        quarter->setFlippedX(side.x > 0);
        quarter->setFlippedY(side.y < 0);
    }
    for (int potion = 0; potion < std::ssize(slots); ++potion) slots[potion] = addSlot(potion);
    endlessItemSelectBgLayer->runAction(fadeIn(0.5f));
}

EndlessItemBar::Slot EndlessItemBar::addSlot(int potion) {
    // The three slots stand at -180, 0 and 180.
    const int x = 180 * (potion - 1);
    const int owned = EnterEndlessScene::endlessProp[potion];
    addSprite(endlessItemSelectBgLayer, elementPicture(fmt::format("item{}", potion)), {.at = {x, 0}, .z = 2});
    auto* tip = addSprite(endlessItemSelectBgLayer, elementPicture(fmt::format("itemTip{}", potion)),
                          {.at = {x, -100}, .z = 3});
    if (owned == 0) tip->setShader(Shader::load("gray.vsh", "gray.fsh"));
    return {addLabel(endlessItemSelectBgLayer, fonts::wb27(), std::to_string(owned), {.at = {x + 40, -50}, .z = 4}),
            addElementArmature(endlessItemSelectBgLayer, "dianliangmofa",
                               {.at = {x, 0}, .z = 10, .anchor = anchor::kCentre, .visible = false})};
}

// Both fades are running actions on the layer, and isReleased covers the time after the second has
// ended.
bool EndlessItemBar::canSelectEndlessItem() const {
    return !isReleased && !endlessItemSelectBgLayer->hasRunningActions();
}

// The lock is set here but not tested, so callers ask isLocked first.
bool EndlessItemBar::take(Potion potion) {
    const int index = static_cast<int>(potion);
    int& owned = EnterEndlessScene::endlessProp[index];
    if (owned > 0) {
        slots[index].count->setNumber(--owned);
        HttpUtils::getInstance().saveGameData(GameData::EndlessProps);
    } else if (HttpUtils::starDiamonds() >= EnterEndlessScene::propPrice[index]) {
        HttpUtils::starDiamonds() -= EnterEndlessScene::propPrice[index];
        HttpUtils::getInstance().saveGameData(GameData::Items);
    } else {
        // Nothing has been spent and the lock is still open, so another potion can be tried.
        return false;
    }
    showAndPlay(slots[index].chooseEffect);
    Globe::playEffect("music/sfx_r_useitem.ogg");
    return endlessItemKeyLock = true;
}

void EndlessItemBar::releaseWhenStill() {
    for (const Slot& slot : slots) slot.chooseEffect->setVisible(!slot.chooseEffect->isComplete());
    // Every slot's effect has to report completion, not just the one that was chosen.
    if (std::ranges::all_of(slots, [](const Slot& slot) { return slot.chooseEffect->isComplete(); }))
        releaseEndlessItemSelectBg();
}

void EndlessItemBar::releaseEndlessItemSelectBg() {
    // Later calls stop here, so the fade and the removal are queued once.
    if (std::exchange(isReleased, true)) return;
    endlessItemSelectBgLayer->runAction(
        sequence(fadeOut(0.5f), call([bar = endlessItemSelectBgLayer.get()] { bar->removeFromParent(); })));
}

} // namespace game
