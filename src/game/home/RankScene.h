#pragma once

#include "game/foundation/MyScene.h"
#include "game/foundation/net/Answers.h"

namespace game {

/// The rankings.
class RankScene : public MyScene {
public:
    /// The server's two rankings.
    enum Ranking : int { kStoryRanking = 0, kEndlessRanking = 1 };
    /// Which screen the ranking answers are for.
    enum Asker : int { kRankings = 0, kEndlessLobby = 1, kEndlessResults = 2 };

    static inline int rankType = kRankings;
    static inline int myRank = -1;
    static inline int myRankScore = 0;
    static inline int myEndlessRankScore = 0;
    static inline int maxPageIndex = 0;
    static inline int myPageIndex = 0;
    static inline int pageIndex = 0;
    /// Fills the page `pageIndex`, if the screen is open.
    static void showRanks(const std::vector<RankRow>& rows);

    static Ref<RankScene> create();
};

} // namespace game
