#pragma once

#include "game/foundation/MyScene.h"
#include "game/foundation/net/Answers.h"
#include "game/widgets/Ring.h"

namespace game {

class RankBoard;
class RankPage;

/// The ranking of the total score, on two boards: the page with the player's own place, and all pages from the top.
class RankScene : public MyScene {
public:
    /// The server's two rankings.
    enum Ranking : int { kStoryRanking = 0, kEndlessRanking = 1 };
    /// Which screen the ranking answers are for.
    enum Asker : int { kRankings = 0, kEndlessLobby = 1, kEndlessResults = 2 };

    static inline int rankType = kRankings;
    /// Counted from 1; 0 for a player without a score, -1 until the server has said.
    static inline int myRank = -1;
    static inline int myRankScore = 0;
    static inline int myEndlessRankScore = 0;
    static inline int maxPageIndex = 0;
    static inline int myPageIndex = 0;
    static inline int pageIndex = 0;
    /// Fills the page `pageIndex`, if the screen is open.
    static void showRanks(const std::vector<RankRow>& rows);

    static Ref<RankScene> create();
    RankScene();

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    enum class Stage { AwaitingRank = -1, Arriving = 0, Browsing = 1, Leaving = 2 };
    /// Also the slots of the ring.
    enum Board : int { kOwnBoard = 0, kWorldBoard = 1 };

    /// An arrow of the world board, and the copy that flares up when the page turns.
    struct Arrow {
        Node* sign = nullptr;
        Node* flash = nullptr;
    };

    static void requestPage();

    void initRankLayout();
    Arrow addArrow(float x, float rotation);
    void initPage(int index);
    void awaitRank();
    void browse();
    void readKeys();
    void turnTo(Board board);
    void turnPage(int index, const Arrow& arrow);

    static inline Weak<RankPage> page;

    Stage stage = Stage::AwaitingRank;
    bool isPageRequested = false;
    Ring ring;
    std::array<RankBoard*, 2> boards{};
    Arrow downArrow;
    Arrow upArrow;
};

} // namespace game
