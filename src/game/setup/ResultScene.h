#pragma once

#include "game/foundation/MyScene.h"
#include "game/setup/rules/LevelResult.h"

namespace game {

class ItemBoard;
class ScoreLayer;
class WonStone;

/// Each state waits for the step before it to come to rest, then does what its name says.
enum class ResultState : int {
    WaitData = -1,
    ShowTasks = 0,
    StampTasks = 1,
    CountScore = 2,
    BounceStars = 3,
    FlyStars = 4,
    CloseScore = 5,
    OpenBoard = 6,
    PlaceStars = 7,
    CheckBoard = 8,
    FlashBoard = 9,
    RevealItem = 10,
    ItemShown = 11,
    Done = 12,
    DoneNoBoard = 13,
    NextBoardPrompt = 14,
    SwapBoard = 15,
    BoardReopened = 16,
};

/// The results of a passed level. It settles and saves the run as soon as it can, then reveals it step by step: first
/// the score layer, then, if magic stones were won, the item board that they fill.
class ResultScene : public MyScene {
public:
    /// The item board being filled.
    static inline int boardIndex = 0;
    static inline bool isGotAllItem = false;

    static Ref<ResultScene> create();
    ResultScene();

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    void saveGameResult();
    void initLayout();

    bool isStill() const;
    ResultState step();
    ResultState countScore();
    ResultState bounceStars();
    ResultState promptNextBoard();
    void openBoard(int ownedStones);
    void initGotItemBoard();
    void showWaitingStones(bool shown);
    void readExitKeys(Node* layer);

    ResultState state = ResultState::WaitData;
    LevelResult result;
    // The profile has already moved on; the reveal starts from where it stood before the run.
    int shownBoardIndex = 0;
    bool hadAllItems = false;

    Node* keyHint = nullptr;
    ScoreLayer* scoreLayer = nullptr;
    ItemBoard* board = nullptr;
    /// The stones won in this run that no board has taken yet.
    std::vector<WonStone*> waitingStones;
};

} // namespace game
