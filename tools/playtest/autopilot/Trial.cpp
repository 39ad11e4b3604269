/*
 * Starts a story level or an endless run straight from code, lets the autopilot play it, and
 * gathers the result from the game's static state into a RunOutcome. One of the start functions
 * has to come before playOut(), because load() waits until the scene is ready and the two widths
 * below are set on the way. Those widths are shared by the whole file, so one run is on trial at a
 * time.
 */
#include "playtest/autopilot/Trial.h"

#include "game/run/GameScene.h"
#include "game/run/RunTasks.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/rules/LevelTable.h"
#include "game/world/boss/Boss.h"
#include "game/world/map/MyMap.h"
#include "game/world/player/Player.h"
#include "playtest/Driver.h"
#include "playtest/autopilot/Autopilot.h"

#include <fmt/core.h>

using namespace game;

namespace playtest {
namespace {

constexpr int kLoadingFrames = 200;
constexpr int kLongestRun = 60 * 60 * 20;

/// Where the chunks on trial begin and end in an endless map.
float openingWidth = 0;
float goalX = 0;

void load() {
    MyScene::showScene<GameScene>();
    if (!stepUntil([] { return GameScene::stage != RunStage::Loading; }, kLoadingFrames))
        throw Failure("the run does not load");
    // Measured before startEndless() appends its chunks, so it covers the opening alone. Deaths
    // are later counted from here.
    openingWidth = GameScene::isEndless() ? GameScene::mapUtils->totalWidth : 0;
}

bool isOver() {
    using enum RunStage;
    const RunStage stage = GameScene::stage;
    // Death by itself does not end the run; it ends once the revive offer stands unanswered.
    const bool isOfferOpen = stage == Dead && GameScene::tipIndex == ReviveAnswer::Waiting;
    return isOfferOpen || stage == LevelClear || stage == RunFailed || stage == TimeOver || stage == BossNotBeaten;
}

void takeCounts(RunOutcome& outcome) {
    outcome.lastStage = GameScene::stage;
    outcome.score = static_cast<int>(GameScene::score);
    outcome.stars = GameScene::currentGotStar;
    outcome.crabs = GameScene::collectCrab;
    outcome.spiders = GameScene::collectSpider;
    outcome.notes = GameScene::collectNote;
    outcome.cakes = GameScene::collectCake;
    outcome.noteScore = GameScene::noteScore;
    outcome.branchCount = branchTaskCount(SelectMapScene::levelIndex);
    // A level without a boss reports 0, the same as a boss with no health left.
    outcome.bossHp = GameScene::boss ? GameScene::boss->hp : 0;
}

} // namespace

void startLevel(int levelIndex) {
    setUpStoryRun(levelIndex);
    load();
}

void startEndless(const std::vector<int>& chunks, float speed) {
    setUpEndlessRun();
    load();
    MyMap& map = *GameScene::mapUtils;
    for (int chunk : chunks) map.create(chunk, kRuins, MapType::Endless, GameScene::gameLayer);
    // Taken before the plain chunk is added, which therefore lies beyond the goal. With no chunks
    // the goal is the end of the opening.
    goalX = map.totalWidth;
    // Plain ground to come out on, so that no random chunk has a say in the outcome.
    if (!chunks.empty()) map.create(0, kRuins, MapType::Endless, GameScene::gameLayer);
    GameScene::player->baseSpeed = speed;
}

RunOutcome playOut() {
    RunOutcome outcome;
    // Taking off the map's offset turns her position into one in the map: at x 200 with an offset
    // of -3000 she is at 3200.
    const auto place = [] { return GameScene::player->getXY() - GameScene::mapUtils->offset(); };
    const auto isThrough = [&] { return GameScene::isEndless() && place().x > goalX; };

    RunStage last = GameScene::stage;
    autoplay(kLongestRun, [&] {
        const RunStage stage = GameScene::stage;
        outcome.frames += stage == RunStage::Running || stage == RunStage::NotePower;
        // Counts the change from gate to bonus stage, not the frames spent there, so a stage of
        // 300 frames adds 1. This needs the stage of the call before, hence last is updated
        // afterwards.
        outcome.bonusStages += stage == RunStage::NotePower && last == RunStage::NotePowerGate;
        // The list's length serves as the number of deaths already noted, so each is recorded
        // once, where she is when the count goes up.
        if (GameScene::deathCount > std::ssize(outcome.deaths))
            outcome.deaths.push_back({place().x - openingWidth, place().y});
        last = stage;
        return isOver() || isThrough();
    });
    // Asked again here because the callback's result does not tell which of the two endings
    // stopped the play.
    outcome.cleared = GameScene::stage == RunStage::LevelClear || isThrough();
    takeCounts(outcome);
    return outcome;
}

std::ostream& operator<<(std::ostream& out, const RunOutcome& outcome) {
    out << fmt::format("{} (stage {}) after {} frames: score {}, stars {}, crabs {}, spiders {}, notes {}, cakes {}, "
                       "note score {}, bonus stages {}, boss hp {}",
                       outcome.cleared ? "cleared" : "not cleared", static_cast<int>(outcome.lastStage), outcome.frames,
                       outcome.score, outcome.stars, outcome.crabs, outcome.spiders, outcome.notes, outcome.cakes,
                       outcome.noteScore, outcome.bonusStages, outcome.bossHp);
    // A column is 64 units wide, so a death at x 640 is in column 10.
    for (const auto& [x, y] : outcome.deaths)
        out << fmt::format("; died at {:.0f},{:.0f} (column {:.0f})", x, y, x / 64);
    return out;
}

} // namespace playtest
