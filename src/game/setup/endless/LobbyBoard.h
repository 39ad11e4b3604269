#pragma once

#include "engine/scene/Sprite.h"
#include "game/foundation/net/Answers.h"
#include "game/setup/endless/RankLine.h"

namespace game {

/// The eight best endless scores, the head of the best player, and the player's own best.
class LobbyBoard : public Sprite {
public:
    static constexpr int kRowCount = 8;

    LobbyBoard();

    void showRanks(const std::vector<RankRow>& rows);
    void showOwnScore(int score) { ownScore->setNumber(score); }

private:
    std::array<RankLine, kRowCount> lines;
    Sprite* head;
    Label* ownScore;
};

} // namespace game
