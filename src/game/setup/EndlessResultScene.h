#pragma once

#include "game/foundation/MyScene.h"
#include "game/setup/endless/RankLine.h"
#include "game/setup/rules/CountUp.h"
#include "game/setup/rules/RankPage.h"

namespace game {

/// The results of an endless run: it pays the coins, saves a new best score, counts the figures up and then shows the
/// page of the ranking that holds the player.
class EndlessResultScene : public MyScene {
public:
    // Filled by the server's answers.
    static inline int myRank = 0;
    static inline int myPageIndex = 0;
    static inline int maxPageIndex = 0;
    static inline std::vector<int> rankVector;
    static inline std::vector<std::string> nameVector;
    static inline std::vector<int> scoreVector;

    static Ref<EndlessResultScene> create();
    EndlessResultScene();
    ~EndlessResultScene() override;

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    enum class State { AskRank = -4, AskPage = -3, CountUp = -2, ShowResults = -1, SwitchPanels = 0, WaitForOk = 1 };

    /// A value that is counted up, and its label.
    struct Figure {
        float total = 0;
        Label* label = nullptr;
    };

    void initResult1();
    void initResult2();
    State step();
    bool countUp();
    void showRanks();
    void readKeys();

    State state = State::AskRank;
    CountUp count;
    std::array<Figure, 3> figures; ///< distance, score, coins
    std::array<RankLine, kRanksPerPage> lines;
    Node* resultPanel = nullptr;
    Node* rankPanel = nullptr;
    Node* keyHint;
};

} // namespace game
