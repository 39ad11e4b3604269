/*
 * Draws one page of the endless ranking next to the leader's head and the player's own score. The
 * constructor lays out the rows with placeholders, so the board can be shown before any scores are
 * known. showRanks and showOwnScore then overwrite those labels independently, in either order.
 */
#include "game/setup/endless/LobbyBoard.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/home/NameScene.h"
#include "game/setup/EndlessScene.h"
#include "game/setup/rules/RankPage.h"

#include <fmt/core.h>

namespace game {

LobbyBoard::LobbyBoard() : Sprite("endlessScene/rankBg.png") {
    setCascadeOpacity(true);
    head = addChild(make<Sprite>(), {.at = {78, 272}, .scale = 0.7f});
    addSprite(this, "rankScene/ui/rankIcon0.png", {.at = {87, 280}, .z = 1, .scale = 0.7f});
    for (int i = 0; i < kRowCount; ++i) {
        const int y = 283 - 31 * i;
        // Ranks count from 1 and continue across pages: page 0 shows 1 to 8. They are fixed here,
        // so a change of pageIndex needs a new board.
        lines[i] = {addLabel(this, fonts::wb(), std::to_string(kRanksPerPage * EndlessScene::pageIndex + i + 1),
                             {.at = {180, y}}),
                    addLabel(this, fonts::arial(20), kNoAnswerYet, {.at = {290, y}}),
                    addLabel(this, fonts::wb(), kNoAnswerYet, {.at = {430, y}})};
    }
    ownScore = addLabel(this, fonts::wb(), kNoAnswerYet, {.at = {330, 29}});
}

void LobbyBoard::showRanks(const std::vector<RankRow>& rows) {
    if (!rows.empty()) head->setTexture(fmt::format("rankScene/ui/playerIcon{}.png", rows.front().head));
    // Stops at the shorter of the two lists; rows without an entry keep the text they had.
    for (std::size_t i = 0; i < rows.size() && i < lines.size(); ++i) {
        lines[i].name->setText(rows[i].nickName);
        lines[i].name->setColor(rows[i].nickName == NameScene::userName ? kGreen : kWhite);
        lines[i].score->setNumber(rows[i].score);
    }
}

} // namespace game
