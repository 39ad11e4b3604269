/*
 * Builds the strips of one ranking page and later writes the players into them. The constructor
 * fixes the number of rows by the page; each strip goes through addRow, which keeps its labels in
 * `rows` from top to bottom, and show walks that list by index.
 */
#include "game/home/rankings/RankPage.h"

#include "game/foundation/Fonts.h"
#include "game/home/NameScene.h"
#include "game/home/rules/RankPages.h"
#include "game/widgets/MirroredPanel.h"

#include <fmt/core.h>

namespace game {

// Where the parts of a strip lie, measured on the strip itself, since addRow makes them its
// children.
struct RankPage::RowLayout {
    std::string_view picture;
    Vec2 icon;
    float iconScale;
    Vec2 name;
    Vec2 score;
    Vec2 level;
};

RankPage::RankPage(int page) : page(page) {
    constexpr int kRowSpacing = 85;

    setCascadeOpacity(true);
    if (page == 0) addChampionRow();
    // The champion's strip on page 0 stands at 130, so the plain ones follow at 20, -65, -150;
    // other pages begin at 160. The champion counts towards rowsOn(page) as well.
    for (int y = page == 0 ? 20 : 160; std::ssize(rows) < rankPages::rowsOn(page); y -= kRowSpacing) addPlainRow(y);
}

void RankPage::addChampionRow() {
    Node* strip = addRow({"rankScene/ui/rank0.png", {202, 55}, 1, {305, 74}, {550, 74}, {363, 22}}, 130);
    addSprite(strip, "rankScene/ui/rankIcon0.png", {.at = {215, 70}});
    // The label is only hidden, not left out, so that show can number every row alike.
    rows.back().rank->setVisible(false);
}

void RankPage::addPlainRow(float y) {
    Node* strip = addRow({"rankScene/ui/rank1.png", {180, 35}, 0.7f, {260, 49}, {480, 49}, {300, 17}}, y);
    addMirroredPanel(strip, "rankScene/ui/rankIcon1.png", {.at = {180, 37}, .cascade = true});
}

Node* RankPage::addRow(const RowLayout& layout, float y) {
    constexpr std::string_view kBlank = "--/--";
    constexpr Color kMint{160, 252, 231};

    auto* strip = addSprite(this, layout.picture, {.at = {0, y}, .cascade = true});
    rows.push_back({
        .rank = addLabel(strip, fonts::wb(), kBlank, {.at = {65, 30}}),
        .icon = strip->addChild(make<Sprite>(), {.at = layout.icon, .scale = layout.iconScale}),
        .name = addLabel(strip, fonts::arial(20), kBlank, {.at = layout.name, .anchor = anchor::kLeft, .color = kMint}),
        .score = addLabel(strip, fonts::wb(), kBlank, {.at = layout.score, .anchor = anchor::kLeft}),
        .level = addLabel(strip, fonts::wb(), kBlank, {.at = layout.level, .anchor = anchor::kLeft}),
    });
    return strip;
}

void RankPage::show(const std::vector<RankRow>& players) {
    for (int i = 0; i < std::ssize(rows); ++i) {
        const Row& row = rows[i];
        row.rank->setNumber(rankPages::firstPlaceOn(page) + i);
        // Past the last player only the number changes; a fresh page keeps its "--/--" there.
        if (i >= std::ssize(players)) continue;

        const RankRow& player = players[i];
        row.icon->setTexture(fmt::format("rankScene/ui/playerIcon{}.png", player.head));
        row.name->setText(player.nickName);
        // Replaces the mint of the blank row, for the other players as well.
        row.name->setColor(player.nickName == NameScene::userName ? kGreen : kWhite);
        row.score->setNumber(player.score);
        row.level->setNumber(player.level);
    }
}

} // namespace game
