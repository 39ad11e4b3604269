/*
 * Draws the stage background with the top bar and keeps the bar's labels in static weak pointers,
 * so that a refresh needs no screen and does nothing once the labels are gone. The bar first shows
 * the values held locally, and then a request goes out for the server's. The name has one label
 * for each font at the same spot, and a refresh fills and shows one while hiding the other.
 */
#include "game/foundation/MyScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/NameScene.h"
#include "game/world/player/Player.h"

namespace game {

void MyScene::addPublicBg() {
    constexpr Vec2 kNamePosition{420, 640};
    constexpr Color kMint{159, 251, 228};

    auto* background = addSprite(this, "globe/bg.png", {.anchor = anchor::kBottomLeft});
    addSprite(background, "globe/bottomTip.png", {.at = {1260, 10}, .z = 1, .anchor = anchor::kBottomRight});
    showName = addLabel(background, fonts::wb27(), "", {.at = kNamePosition, .z = 100});
    showName1 = addLabel(background, fonts::arial(27), "", {.at = kNamePosition, .z = 100, .color = kMint});
    // The counters stand 160 apart, at x 585, 745 and 905, in the order in which
    // `refreshTopCounters` lists its counts.
    for (int i = 0; auto& counter : topItemInfoStringVector)
        counter = addLabel(background, fonts::digits(4, {16, 19}), "",
                           {.at = {585 + 160 * i++, 633}, .z = 100, .anchor = anchor::kBottomLeft});
    refreshTopName();
    refreshTopCounters();

    HttpUtils::getInstance().getGameData(
        {GameData::Items, GameData::AllMagicStones, GameData::NickName, GameData::FontType});
}

void MyScene::refreshTopCounters() {
    const std::array counts{HttpUtils::coins(), HttpUtils::starDiamonds(), Player::collectAllMagicStones};
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (Label* counter = topItemInfoStringVector[i]) counter->setNumber(counts[i]);
}

void MyScene::refreshTopName() {
    if (!showName || !showName1) return;
    const bool isDrawn = NameScene::showFontType == NameScene::kDrawnName;
    showName->setVisible(isDrawn);
    showName1->setVisible(!isDrawn);
    (isDrawn ? showName : showName1)->setText(NameScene::userName);
}

} // namespace game
