/*
 * Builds the first half of the results screen and plays it in steps. The constructor places the
 * title, the board and the dial out of place and slides them in; what belongs to the board or the
 * dial is added as its child and so travels with it. Each later step points `awaited` at a node
 * whose actions `isStill` then watches, which tells the caller when to go on. Counting works
 * differently: `countScore` is called once a frame and itself reports the end. The figures come
 * from the stored `LevelResult`, so nothing is settled or paid here.
 */
#include "game/setup/results/ScoreLayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/setup/Dial.h"
#include "game/setup/levels/TaskRows.h"
#include "game/setup/results/ResultParts.h"
#include "game/setup/results/WonStone.h"
#include "game/setup/rules/LevelTable.h"
#include "game/widgets/Motions.h"

#include <fmt/core.h>

#include <cmath>

namespace game {
namespace {

constexpr std::string_view kOwnedMark = "resultScene/get.png";
/// Stamps and task labels come down onto the board from this size.
constexpr float kRaisedScale = 5;

ActionPtr slideIn(Vec2 place) {
    return sequence(easeSineOut(moveTo(0.6f, place)), easeSineIn(jumpTo(0.3f, place, 100, 1)));
}

// Expects a node that starts transparent and at `kRaisedScale`; shrinking it to 1 while it fades
// in makes it seem to fall onto the board.
ActionPtr stampDown(float seconds) {
    return sequence(spawn(fadeIn(seconds), scaleTo(seconds, 1)), popIn());
}

} // namespace

ScoreLayer::ScoreLayer(const LevelResult& result)
    : result(result), currentGotItemRequestScore(kLevels[result.levelIndex].rewardScoreGoal) {
    constexpr Vec2 kTitlePlace{640, 600};

    awaited = addSprite(this, "resultScene/t0.png", {.at = {640, 900}});
    // The delay of 0.9 seconds equals the length of `slideIn`, so the title drops once the board
    // and the dial have arrived. It finishes last, which is why `awaited` follows it.
    awaited->runAction(sequence(delay(0.9f), easeSineOut(moveTo(0.5f, kTitlePlace)),
                                easeSineIn(jumpTo(0.7f, kTitlePlace, 100, 2)), popIn()));
    // The board comes first because `addPetBonuses` hangs its lines on it.
    addBoard();
    addPetBonuses();
    addDial();
}

void ScoreLayer::addBoard() {
    board = addSprite(this, "resultScene/scoreBg.png", {.at = {-360, 310}});
    board->runAction(slideIn({600, 310}));

    const Level& level = kLevels[result.levelIndex];
    const std::array<std::string, 2> tasks{std::string(level.mainTaskDes()), level.branchTaskDes()};
    for (int i = 0; i < std::ssize(tasks); ++i) {
        stamps[i] =
            addSprite(board, "resultScene/se0.png", {.at = {45, 270 - 50 * i}, .scale = kRaisedScale, .opacity = 0});
        taskLabels[i] = addLabel(
            board, fonts::wb(), tasks[i],
            {.at = {80, 260 - 50 * i}, .anchor = anchor::kLeft, .scale = kRaisedScale, .opacity = 0, .color = kYellow});
    }
    // Created even without a reward, only invisible, so that the counting steps can use it without
    // a null check.
    rewardBox = addSprite(
        board, branchRewardPicture(result.levelIndex, result.branchReward == BranchReward::MysteryBox),
        {.at = {412, 215}, .scale = 0.55f, .opacity = 0, .visible = result.branchReward != BranchReward::None});

    const auto digits = fonts::digits(3, {23, 30});
    scoreLabel = addLabel(board, digits, "0", {.at = {90, 148}, .anchor = anchor::kLeft});
    coinLabel = addLabel(board, digits, "0", {.at = {90, 95}, .anchor = anchor::kLeft});
    // The step of 62 matches `fieldStonePlace` in the header; change both together.
    for (int i = 0; i < result.currentLevelGotStar; ++i) {
        addSprite(board, kStonePicture, {.at = {116 + 62 * i, 46}, .z = 9});
        addSprite(board, kOwnedMark, {.at = {119 + 62 * i, 30}, .z = 10});
    }
}

void ScoreLayer::addPetBonuses() {
    if (!result.bonuses.hasScorePet) return;
    // The heights passed in, 148 and 95, are those of the score and coin labels, so each bonus
    // stands beside its figure.
    const auto addLine = [this](float y, float bonus) {
        addSprite(board, fmt::format("talentScene/icon/petGameIcon{}.png", Globe::playerType),
                  {.at = {230, y + 3}, .anchor = anchor::kLeft});
        // Rounded because a float fraction times 100 may fall just short of the whole number,
        // which a plain cast would cut down.
        addLabel(board, fonts::wb(), fmt::format("+{}%", std::lround(bonus * 100)),
                 {.at = {278, y}, .anchor = anchor::kLeft});
    };
    addLine(148, result.bonuses.petScoreBonus);
    if (Globe::playerType == ResultBonuses::kCoinPet) addLine(95, result.bonuses.petCoinBonus);
}

void ScoreLayer::addDial() {
    auto* dial = addSprite(this, "resultScene/e0.png", {.at = {1540, kDialCentre.y}});
    dial->runAction(slideIn(kDialCentre));

    const Vec2 centre = dial->getCentre();
    gauge = addProgress(dial, "resultScene/e1.png", ProgressTimer::Kind::Radial, {.at = centre});
    spark = addSpark(dial, centre + rimPoint(kResultRadius, kResultRimTop), 1);
    spark->setVisible(false);
    // Only a stone owned before this run is shown here. One won just now still gets the lock,
    // which `finishCounting` then plays.
    if (result.ownedScoreStone) {
        addSprite(dial, kStonePicture, {.at = centre, .z = 9, .scale = WonStone::kDialScale});
        addSprite(dial, kOwnedMark, {.at = centre - Vec2{0, 20}, .z = 10});
    } else {
        lock = addLoopingArmature(dial, "resultScene/donghuasuo.ExportJson",
                                  {.at = centre + Vec2{0, kResultRadius}, .z = 10});
    }
}

void ScoreLayer::showTasks() {
    // Both labels run the same action for the same time, so waiting for the first covers both.
    for (Node* label : taskLabels) label->runAction(stampDown(0.5f));
    awaited = taskLabels[0];
}

void ScoreLayer::stampTasks() {
    stamps[0]->runAction(stampDown(0.3f));
    // The second stamp starts 0.7 seconds later with the same motion and so ends last. Without a
    // branch reward it stays transparent.
    if (result.branchReward != BranchReward::None) stamps[1]->runAction(sequence(delay(0.7f), stampDown(0.3f)));
    awaited = stamps[1];
}

bool ScoreLayer::countScore() {
    // `hasStarted` turns true with the first `step`, so the set-up has to come before it and runs
    // once.
    if (!count.hasStarted()) startCounting();
    count.step();
    showCount();
    // A score of zero has nothing to count and ends on the first call; otherwise it takes 120
    // calls. Stop calling after true, as another call would run `finishCounting` again.
    if (!count.isOver() && result.score > 0) return false;
    finishCounting();
    return true;
}

void ScoreLayer::startCounting() {
    scoreBarSound = playEffect(ResultSound::ScoreBar);
    spark->setVisible(result.score > 0);
    // The turns of 10, -20 and 10 cancel out, so the box ends upright. With 0.2 seconds of
    // entrance and two swings of 1.5 it moves for 3.2 seconds and can outlast the count.
    rewardBox->runAction(sequence(spawn(moveBy(0.2f, {-50, 0}), fadeIn(0.2f)),
                                  repeat(sequence(rotateBy(0.5f, 10), rotateBy(0.5f, -20), rotateBy(0.5f, 10)), 2)));
    awaited = nullptr;
}

void ScoreLayer::showCount() {
    const float shownScore = count.of(result.score);
    scoreLabel->setNumber(static_cast<int>(shownScore));
    // Uses the same formula as the payout, so the last frame shows exactly the coins that were
    // paid.
    coinLabel->setNumber(result.bonuses.coinsFor(shownScore));

    // The share is capped before it is counted up, so the dial fills evenly until the last frame.
    // With a goal of 2500, a score of 1250 gives 0.5, or 25% at frame 60; a score of 5000 is
    // capped to 1 and gives 50% there.
    const float filled = count.of(std::min(result.score / currentGotItemRequestScore, 1.0f));
    gauge->setPercentage(100 * filled);
    spark->setPosition(gauge->getPosition() + rimPoint(kResultRadius, kResultRimTop + filled * kResultRadius));
}

void ScoreLayer::finishCounting() {
    audio::stopEffect(scoreBarSound);
    awaited = rewardBox;
    if (result.score >= currentGotItemRequestScore) spark->setVisible(false);
    // A stone can be won only if it was not owned before, and in that case `addDial` has made the
    // lock, so `lock` is not null below.
    if (!result.wonScoreStone) return;
    playEffect(ResultSound::Unlock);
    lock->play(1, false);
}

} // namespace game
