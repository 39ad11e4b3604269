/*
 * Pays out a finished endless run, then walks through its results as a chain of states, at most
 * one step a frame. It asks for the player's rank, asks for the page that holds that rank, counts
 * the figures up and swaps the result panel for the ranking. A step runs only when no request is
 * pending and both panels are still, so a request or a fade started by one state holds back the
 * next without timers. The server's answers reach the scene through its static members.
 */
#include "game/setup/EndlessResultScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/NameScene.h"
#include "game/home/rankings/RankScene.h"
#include "game/run/GameScene.h"
#include "game/setup/EndlessScene.h"
#include "game/setup/results/ResultParts.h"
#include "game/setup/rules/ResultBonuses.h"

#include <fmt/core.h>

namespace game {
namespace {

// A distance of 12345 is shown as 123 metres.
constexpr int kDistancePerMetre = 100;
constexpr std::string_view kPanelQuarter = "endlessScene/ui/endlessBg0.png";

enum class PanelKind { Low = 0, Tall = 1 };

/// The pictures that head a column.
enum class Column { Rank = 0, Name = 1, Distance = 2, Score = 3, Coins = 4 };

void addColumnHead(Node* panel, Column column, Vec2 position, float scale = 0.5f) {
    addSprite(panel, fmt::format("endlessScene/ui/endlessTitle{}.png", static_cast<int>(column)),
              {.at = position, .scale = scale});
}

/// A panel mirrored from its top-left quarter. A tall one has a stretched strip between its upper and lower halves,
/// and reaches beyond its content size, which is always that of the four quarters.
Ref<Node> getBg(std::string_view quarter, PanelKind kind) {
    auto panel = make<Node>();
    panel->place({.anchor = anchor::kCentre, .cascade = true});
    for (const bool isRight : {false, true}) {
        // The anchor puts each piece's inner edge on the panel's centre line: the right edge for
        // the left half, the left edge for the right half.
        const float inner = isRight ? 0 : 1;
        auto* strip = addSprite(panel, "endlessScene/ui/endlessBg1.png", {.anchor = {inner, 0.5f}});
        auto* upper = addSprite(panel, quarter, {.anchor = {inner, 0}});
        auto* lower = addSprite(panel, quarter, {.anchor = {inner, 1}});
        // Has to be set before the pieces are placed, because getCentre depends on it.
        panel->setContentSize({2 * upper->getWidth(), 2 * upper->getHeight()});
        // Scaled to 0, the strip vanishes, the gap is 0 and the quarters meet at the centre.
        // Scaled by 10, a strip 8 high becomes 80, and the upper and lower pieces each move out by
        // 40.
        strip->setScaleY(kind == PanelKind::Tall ? 10 : 0);
        const Vec2 gap{0, strip->getHeight() * strip->getScaleY() / 2};
        strip->setPosition(panel->getCentre());
        upper->setPosition(panel->getCentre() + gap);
        lower->setPosition(panel->getCentre() - gap);
        lower->setFlippedY(true);
        for (Sprite* piece : {strip, upper, lower}) piece->setFlippedX(isRight);
    }
    return panel;
}

} // namespace

Ref<EndlessResultScene> EndlessResultScene::create() {
    return make<EndlessResultScene>();
}

EndlessResultScene::EndlessResultScene() {
    // Set before step() sends anything: the lobby makes the same two ranking requests under a
    // different rankType.
    RankScene::rankType = RankScene::kEndlessResults;
    addResultBackground(this);
    addSprite(this, "endlessScene/ui/result.png", {.at = {640, 650}, .z = 100});
    keyHint = addContinueHint(this);
    initResult1();
    initResult2();
}

EndlessResultScene::~EndlessResultScene() {
    logLine("main clear");
}

// The payout happens while the scene is built, so it doesn't depend on how far the player follows
// the results. The totals are fixed here, and countUp only animates towards them.
void EndlessResultScene::initResult1() {
    ResultBonuses bonuses = payOutRun();
    HttpUtils::getInstance().saveGameData(GameData::Items);

    bonuses.costumeCoinBonus = 0; // paid, but not shown
    figures[0].total = GameScene::runingDistance / kDistancePerMetre;
    figures[1].total = GameScene::score;
    figures[2].total = bonuses.coinsFor(GameScene::score);

    resultPanel = addChild(getBg(kPanelQuarter, PanelKind::Low), {.at = kScreenCentre});
    addSprite(resultPanel, "endlessScene/ui/figureCards.png", {.at = resultPanel->getCentre()});
    for (int i = 0; const Column column : {Column::Distance, Column::Score, Column::Coins}) {
        // The columns stand at -200, 0 and +200 from the panel's middle.
        const float x = resultPanel->getWidth() / 2 + 200 * (i - 1);
        addColumnHead(resultPanel, column, {x, 130}, 0.8f);
        figures[i].label = addLabel(resultPanel, fonts::wb30(), "0", {.at = {x, 72}, .scale = 1.25f});
        ++i;
    }
}

// Builds the ranking panel transparent and with empty lines. showRanks fills them once the page
// has arrived, just before the panel fades in.
void EndlessResultScene::initResult2() {
    rankPanel = addChild(getBg(kPanelQuarter, PanelKind::Tall), {.at = kScreenCentre, .opacity = 0});
    addSprite(rankPanel, "endlessScene/ui/rankLines.png", {.at = rankPanel->getCentre()});
    addColumnHead(rankPanel, Column::Rank, {120, 320});
    addColumnHead(rankPanel, Column::Name, {350, 320});
    addColumnHead(rankPanel, Column::Score, {580, 320});
    for (int i = 0; i < kRanksPerPage; ++i) {
        const int y = 270 - 35 * i;
        lines[i] = {addLabel(rankPanel, fonts::wb27(), "", {.at = {120, y}}),
                    addLabel(rankPanel, fonts::arial(27), "", {.at = {350, y}}),
                    addLabel(rankPanel, fonts::wb27(), "", {.at = {580, y}})};
    }
}

void EndlessResultScene::onEntered() {
    startInput();
    log("RankScene::myEndlessRankScore:{}", RankScene::myEndlessRankScore);
    // Cut to whole points before the comparison, so beating the old best by a fraction of a point
    // saves nothing.
    const int score = static_cast<int>(GameScene::score);
    if (score > RankScene::myEndlessRankScore)
        HttpUtils::getInstance().saveScore(RankScene::kEndlessRanking, score, false);
}

void EndlessResultScene::onFrame(float) {
    if (HttpUtils::getInstance().isIdle && areStill(std::array{resultPanel, rankPanel})) state = step();
    // Keys are dropped on waiting frames too, so an OK pressed during the count doesn't leave the
    // scene later.
    keyReset();
}

/// Does what the state names, and returns the state that follows.
EndlessResultScene::State EndlessResultScene::step() {
    auto& server = HttpUtils::getInstance();
    switch (state) {
    case State::AskRank: server.getScore(RankScene::kEndlessRanking); return State::AskPage;
    // ranksBeforePageOf needs the rank that AskRank requested, which is why the two requests can't
    // go out together.
    case State::AskPage:
        log("skipNum =================={}", ranksBeforePageOf(myRank));
        server.getScoreRank(RankScene::kEndlessRanking, kRanksPerPage, ranksBeforePageOf(myRank));
        return State::CountUp;
    case State::CountUp: return countUp() ? State::ShowResults : state;
    // The delay and the fade keep the panel busy for 2.5 seconds, and that is what postpones
    // SwitchPanels.
    case State::ShowResults: resultPanel->runAction(sequence(delay(2), fadeOut(0.5f))); return State::SwitchPanels;
    case State::SwitchPanels:
        showRanks();
        rankPanel->runAction(fadeIn(0.5f));
        return State::WaitForOk;
    case State::WaitForOk: readKeys(); break;
    }
    return state;
}

// Advances the shared count by one step and returns whether it is over. All three figures follow
// the same count, so they arrive together. Without a score there is no count, and the labels keep
// their initial 0.
bool EndlessResultScene::countUp() {
    if (GameScene::score <= 0) return true;
    count.step();
    for (const Figure& figure : figures) figure.label->setNumber(static_cast<int>(count.of(figure.total)));
    return count.isOver();
}

void EndlessResultScene::showRanks() {
    // Stops at the shorter of the answer and the labels, so a short page leaves its last lines
    // blank. The names and scores must be at least as many as the ranks drawn.
    for (std::size_t i = 0; i < rankVector.size() && i < lines.size(); ++i) {
        const auto [rank, name, score] = lines[i];
        rank->setNumber(rankVector[i]);
        name->setText(nameVector[i]);
        score->setNumber(scoreVector[i]);
        // The player's line is found by name, not by rank, and turns green.
        if (nameVector[i] != NameScene::userName) continue;
        for (Label* label : {rank, name, score}) label->setColor(kGreen);
    }
}

void EndlessResultScene::readKeys() {
    keyHint->setVisible(true);
    if (!isKeyPressed(RemoteKey::Ok)) return;
    Globe::playBgSound(sound::kMenuMusic);
    // The flag is static, so it would otherwise carry over into the next run.
    GameScene::isPause = false;
    showScene<EndlessScene>(Transition::Fade);
}

} // namespace game
