/*
 * Settles a passed level, saves it, and then plays the reveal as a chain of states. Each frame
 * asks whether the motions on show have come to rest; only then does the current state act and
 * name its successor. The won stones hang on the scene itself, not on the score layer, so they
 * outlive that layer and wait in one list until a board takes them. Settling comes before the
 * first motion, so nothing in the reveal decides what is saved.
 */
#include "game/setup/ResultScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Build.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/home/rankings/RankScene.h"
#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/results/ItemBoard.h"
#include "game/setup/results/ResultParts.h"
#include "game/setup/results/ScoreLayer.h"
#include "game/setup/results/WonStone.h"
#include "game/widgets/Motions.h"

namespace game {
namespace {

bool isLastBoard(int index) {
    return index == ItemBoard::kBoardCount - 1;
}

// The index stops at the last board: filling that one sets the flag instead. Only the value that
// changed is saved.
void advanceBoard() {
    const bool hasNext = !isLastBoard(ResultScene::boardIndex);
    if (hasNext)
        ++ResultScene::boardIndex;
    else
        ResultScene::isGotAllItem = true;
    HttpUtils::getInstance().saveGameData(hasNext ? GameData::BoardIndex : GameData::GotAllItems);
}

} // namespace

Ref<ResultScene> ResultScene::create() {
    return make<ResultScene>();
}

ResultScene::ResultScene() {
    log("init result scene");
    addResultBackground(this);
    keyHint = addContinueHint(this);
}

void ResultScene::onEntered() {
    log("start result scene");
    startInput();
    auto& server = HttpUtils::getInstance();
    // The answers fill the board index and the flag; `WaitData` holds the settling back until the
    // server is idle again, so that it builds on them.
    server.getGameData({GameData::BoardIndex, GameData::GotAllItems});
    // The ranking counts the score without its bonuses.
    server.saveScore(RankScene::kStoryRanking, static_cast<int>(GameScene::score), true);
}

void ResultScene::saveGameResult() {
    using enum GameData;

    result = settlePassedLevel();
    auto& server = HttpUtils::getInstance();
    server.saveGameData(
        {MysteryBoxes, PetFragments, BranchTasks, FieldStones, MainTasks, LevelStones, LevelStoneCounts});
    if (result.endsGuidance) server.saveGameData(Tutorial);
    server.saveGameData({AllMagicStones, TierMagicStones, MysticalDressStones, DressStones, Items, LevelsUnlocked});
    // Saved with the stones: quitting during the reveal must not leave the profile on a board that is full.
    if (!isGotAllItem && result.completesTier()) advanceBoard();
}

void ResultScene::initLayout() {
    GameScene::passLevelSuccess = true;
    boardIndex = std::clamp(boardIndex, 0, ItemBoard::kBoardCount - 1);
    // Both copies must be taken before the saving, which may advance the originals. If this run
    // fills board 2 and another follows, the profile already says 3 while the reveal still opens
    // board 2.
    shownBoardIndex = boardIndex;
    hadAllItems = isGotAllItem;
    saveGameResult();
    log("isAlreadyGotScoreStar:{:d}", result.ownedScoreStone);

    scoreLayer = addChild(make<ScoreLayer>(result), {.z = 1});
    for (int i = 0; i < result.wonFieldStones; ++i)
        waitingStones.push_back(addChild(make<WonStone>(1.0f),
                                         {.at = ScoreLayer::fieldStonePlace(result.currentLevelGotStar + i), .z = 3}));
}

void ResultScene::onFrame(float) {
    if (isStill()) state = step();
    // A press that came too early is dropped: held on, it must not close the screen unread.
    isAnyKeyPressed({RemoteKey::Back, RemoteKey::Ok});
    keyReset();
    // Leaves only after a closing was begun, its motion has ended and the key is up.
    if (!isClosing() || isKeyDown || !isStill()) return;

    GameScene::isPause = false;
    const bool isGuided = MainScene::tutorial.back();
    isGuided ? showScene<MainScene>(Transition::Fade) : showScene<SelectMapScene>(Transition::Fade);
}

// The order matters: while data is awaited there is no score layer to ask. Once a board exists, it
// alone decides.
bool ResultScene::isStill() const {
    if (state == ResultState::WaitData) return HttpUtils::getInstance().isIdle;
    if (board) return !board->hasRunningActions() && board->isStill();
    return !scoreLayer->hasRunningActions() && scoreLayer->isStill() && areStill(waitingStones);
}

/// Does what the state names, and returns the state that follows.
ResultState ResultScene::step() {
    using enum ResultState;

    switch (state) {
    case WaitData: initLayout(); return ShowTasks;
    case ShowTasks: scoreLayer->showTasks(); return StampTasks;
    case StampTasks: scoreLayer->stampTasks(); return CountScore;
    case CountScore: return countScore();
    case BounceStars: return bounceStars();
    case FlyStars:
        for (WonStone* stone : waitingStones) stone->flyToCentre(ItemBoard::kCentre);
        return CloseScore;
    case CloseScore:
        for (WonStone* stone : waitingStones) stone->hideSpark();
        scoreLayer->runAction(popOut());
        return OpenBoard;
    case OpenBoard: openBoard(result.currentItemGotStar); return PlaceStars;
    case PlaceStars: board->takeStones(waitingStones); return CheckBoard;
    case CheckBoard:
        // Stones that did not fit on this board are hidden until the next one opens and shows them
        // again.
        showWaitingStones(false);
        board->bounceStones();
        return board->isFull() ? FlashBoard : Done;
    case FlashBoard: board->flash(); return RevealItem;
    case RevealItem: board->revealItem(); return ItemShown;
    case ItemShown: board->celebrate(); return waitingStones.empty() ? Done : NextBoardPrompt;
    case NextBoardPrompt: return promptNextBoard();
    case SwapBoard: initGotItemBoard(); return BoardReopened;
    case BoardReopened: return PlaceStars;
    case Done: readExitKeys(board); break;
    case DoneNoBoard: readExitKeys(scoreLayer); break;
    }
    return state;
}

// Repeats itself until the layer has finished counting. The score's stone joins the list last, so
// it also bounces after the field stones.
ResultState ResultScene::countScore() {
    if (!scoreLayer->countScore()) return ResultState::CountScore;
    if (result.wonScoreStone) {
        auto* stone = addChild(make<WonStone>(WonStone::kDialScale), {.at = ScoreLayer::kDialCentre, .z = 3});
        stone->dropIn();
        waitingStones.push_back(stone);
    }
    return ResultState::BounceStars;
}

ResultState ResultScene::bounceStars() {
    for (int i = 0; WonStone * stone : waitingStones) stone->bounceAfter(i++);
    log("isGotAllItem:{:d}", hadAllItems);
    // Asks the old flag, as the saved one may have been set by this very run; the last board would
    // then fill without being shown.
    return hadAllItems || waitingStones.empty() ? ResultState::DoneNoBoard : ResultState::FlyStars;
}

void ResultScene::openBoard(int ownedStones) {
    if (board) board->removeFromParent();
    board = addChild(make<ItemBoard>(shownBoardIndex, ownedStones), {.z = 1});
    board->runAction(popIn());
    showWaitingStones(true);
}

// The next board starts empty. The saved index is left alone, since it advanced when the run was
// settled.
void ResultScene::initGotItemBoard() {
    log("refresh board");
    ++shownBoardIndex;
    openBoard(0);
}

// On the last board leftover stones have nowhere to go, so Ok leads to the exit keys; a further
// press is then needed to close.
ResultState ResultScene::promptNextBoard() {
    keyHint->setVisible(true);
    if (!isKeyPressed(RemoteKey::Ok)) return ResultState::NextBoardPrompt;
    if (isLastBoard(shownBoardIndex)) return ResultState::Done;
    keyHint->setVisible(false);
    board->runAction(popOut());
    return ResultState::SwapBoard;
}

void ResultScene::showWaitingStones(bool shown) {
    for (WonStone* stone : waitingStones) stone->setVisible(shown);
}

void ResultScene::readExitKeys(Node* layer) {
    keyHint->setVisible(true);
    if (!isAnyKeyPressed({RemoteKey::Back, RemoteKey::Ok})) return;
    layer->runAction(popOut());
    showWaitingStones(false);
    beginClosing();
}

} // namespace game
