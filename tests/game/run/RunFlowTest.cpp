/*
 * Plays whole runs on scripted maps with scripted keys and checks how a run passes from stage to
 * stage: deaths and revivals, the clock, the bonus stage, pauses, tips and the map's end. A
 * typical case stages a small map, steps frames until a RunStage or a screen comes up, then
 * compares the static state of Run, HttpUtils or TaskScene. That state is shared, so a case first
 * sets the values it depends on. Where saving matters, the copy in memory is overwritten before
 * reload, so the expected value has to come from storage.
 */
#include "engine/scene/DrawNode.h"
#include "game/foundation/Globe.h"
#include "game/home/tasks/TaskRecords.h"
#include "game/home/tasks/TaskScene.h"
#include "game/run/RunTasks.h"
#include "game/run/hud/RebornTip.h"
#include "game/setup/EnterEndlessScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/rules/LevelTable.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/pickups/Note.h"
#include "game/world/player/Pet.h"
#include "support/StagedRun.h"

using namespace game;

namespace {

class RunFlow : public StagedRun {
protected:
    // Columns 10 to 15 have no ground, which leaves one deadly gap near the start of a long map.
    static TestMap gapMap() { return TestMap(900).ground(0, 9).ground(16, 899).pit(); }
};

// The results are compared as printed text. Seed 5 is played again after seed 6, so the last check
// also fails if an earlier run leaks state into a later one.
TEST_F(RunFlow, EqualSeedAndKeysGiveAnEqualRun) {
    const auto play = [](int value) {
        seed(value);
        // The collected stones are static and would otherwise carry over from the run before.
        SelectMapScene::collectNum = {};
        return testing::PrintToString(playLevel(1));
    };
    const std::string first = play(5);
    EXPECT_NE(play(6), first);
    EXPECT_EQ(play(5), first);
}

// The map has three gaps, at columns 10, 31 and 51. Two rescues cover the first two, so the third
// death brings up the revive screen, with her beyond the left edge of the last gap at 51 * 64 =
// 3264.
TEST_F(RunFlow, APetRescuesHerAsOftenAsItCanAndSetsHerOnTheGroundAhead) {
    Globe::playerType = 4;
    Pet::isHasPet[4] = true;
    Pet::rescuePlayerNum[4][0] = 2;
    stage(TestMap().ground(0, 9).ground(16, 30).ground(37, 50).ground(57, 299).pit());
    ASSERT_TRUE(reach("RebornScene"));
    EXPECT_EQ(Run::deathCount, 3);
    EXPECT_GT(mapX(), 51 * 64);
}

TEST_F(RunFlow, AReviveItemCarriesHerOverDeadlyGroundUntilItsDistanceIsUp) {
    HttpUtils::reviveItems() = 1;
    stage(gapMap());
    ASSERT_TRUE(waitFor(RunStage::TimeOver, 4000));
    EXPECT_EQ(Run::deathCount, 1);
    EXPECT_NEAR(Run::runingDistance, 30500, 200);
    // A wrong value in memory before the reload proves that the spent item was saved as 0.
    HttpUtils::reviveItems() = 5;
    reload({GameData::Items});
    EXPECT_EQ(HttpUtils::reviveItems(), 0);
}

// The cases are unbroken ground, ground that stops at column 18 of 30, and ground with one tile on
// the physical_1 layer. Each has to pass through MapEnd before its own ending, so a lost run
// reaches that stage too.
TEST_F(RunFlow, TheMapsEndAlwaysEndsTheRun) {
    const std::pair<TestMap, RunStage> kCases[] = {
        {TestMap(30).ground(), RunStage::LevelClear},
        {TestMap(30).ground(0, 18).pit(), RunStage::RunFailed},
        {TestMap(30).ground().tile("physical_1", 22), RunStage::LevelClear},
    };
    for (const auto& [map, end] : kCases) {
        stage(map);
        ASSERT_TRUE(waitFor(RunStage::MapEnd));
        EXPECT_TRUE(waitFor(end));
    }
}

TEST_F(RunFlow, ClearingAMapSavesTheTaskProgress) {
    stage(TestMap(200).ground());
    TaskScene::taskType = static_cast<int>(TaskKind::Distance);
    TaskScene::currentTaskProgress = 5;
    ASSERT_TRUE(waitFor(RunStage::LevelClear));
    // One point of progress is earned per 10 of distance, on top of the 5 already there.
    EXPECT_EQ(TaskScene::currentTaskProgress, 5 + Run::runingDistance / 10);
    EXPECT_EQ(TaskScene::currentDailyRunDistance, 1);
}

// An empty user name marks the newcomer here. A goal of level 1 is met by this run and one of
// level 6 is not, while the half-done crab task has to stay at 12.
TEST_F(RunFlow, TheNewcomerRunCompletesOnlyItsOwnTask) {
    const struct {
        TaskKind kind;
        int goal, before, after;
    } kCases[] = {{TaskKind{}, 0, 0, 1},
                  {TaskKind::ReachLevel, 1, 0, 1},
                  {TaskKind::ReachLevel, 6, 0, 0},
                  {TaskKind::Crabs, 25, 12, 12}};
    NameScene::userName.clear();
    for (const auto& [kind, goal, before, after] : kCases) {
        stage(TestMap(30).ground());
        TaskScene::taskType = static_cast<int>(kind);
        TaskScene::taskMapIndex = goal;
        TaskScene::currentTaskProgress = before;
        ASSERT_TRUE(playTo(RunStage::SceneLeaving));
        EXPECT_EQ(TaskScene::currentTaskProgress, after) << goal;
        // Lets the scene go on leaving before the next case stages its map.
        playtest::step(120);
    }
}

// The coins lie 10 apart from x 1000 to 1790. One clock of 25000 at 16 a frame lasts about 1562
// frames; wound up once it lasts 2 * 25000 / 16 = 3125, so a tolerance of 2 tells the two apart.
TEST_F(RunFlow, TheClockRunsOutUnlessEightyCoinsWindItUp) {
    TestMap map(900);
    for (int i = 0; i < 80; ++i) map.object("obj_coin", 1000 + 10 * i);
    stage(map.ground(), 1);
    const auto start = Director::get().getFrameCount();
    ASSERT_TRUE(waitFor(RunStage::TimeOver, 4000));
    EXPECT_NEAR(Director::get().getFrameCount() - start, 2 * 25000 / 16, 2);
}

TEST_F(RunFlow, TheBonusStageOpensOnAFullBarAndReturnsHerToSafeGround) {
    stage(gapMap());
    runTo(560);
    player().energy = 1000;
    // The shown bar starts just short of full, so it fills while she runs and the stage opens from
    // there.
    player().energyShown = 999.5f;
    ASSERT_TRUE(waitFor(RunStage::NotePower, 100));
    const float leftAt = Run::mapUtils->offsetX;

    ASSERT_TRUE(playTo(RunStage::PortalReturn));
    EXPECT_GT(Run::collectCake, 450);
    EXPECT_GT(Run::noteScore, 3000);
    EXPECT_EQ(player().mana, 1000) << "flying there is free";
    // The map has to stand exactly where she left it. The steps after this check that she then
    // lands, runs at the normal speed of 7 and is back near x 300.
    EXPECT_EQ(Run::mapUtils->offsetX, leftAt);

    ASSERT_TRUE(waitFor(RunStage::Running));
    playtest::step(200);
    EXPECT_TRUE(player().isOnGround);
    EXPECT_EQ(player().speed, 7);
    EXPECT_NEAR(player().x, 300, 3);
}

TEST_F(RunFlow, AFullBarAtTheMapsEndOpensNoBonusStage) {
    stage(TestMap(30).ground());
    // Stops when one more step of 7 would scroll past the limit. The bar is filled after that, too
    // late for the bonus stage to open.
    ASSERT_TRUE(playtest::stepUntil([] { return Run::mapUtils->offsetX - 7 < -Run::mapUtils->scrollLimit(); }, 200));
    player().energy = player().energyShown = 1000;
    EXPECT_FALSE(playtest::stepUntil([] { return player().isNotePower; }, 150));
    EXPECT_EQ(Run::stage, RunStage::LevelClear);
}

// Half a second owes 30 steps of 7, or 210. With Back held, the same half second may move her by
// one step of 7, because the panel stops the catching up.
TEST_F(RunFlow, CatchingUpKeepsSixtyStepsASecondAndStopsAtAPanel) {
    Globe::isSkipFrame = true;
    stage(TestMap().ground());
    const int before = Run::runingDistance;
    Director::get().step(0.5f);
    EXPECT_NEAR(Run::runingDistance - before, 30 * 7, 7);

    const int paused = Run::runingDistance;
    playtest::hold(Key::Back);
    Director::get().step(0.5f);
    playtest::release(Key::Back);
    EXPECT_EQ(Run::runingDistance - paused, 7);

    ASSERT_TRUE(reach("PauseScene"));
    playtest::step(30);
    playtest::press(Key::Ok);
    ASSERT_TRUE(reach("GameScene"));
    ASSERT_EQ(Run::stage, RunStage::Resume);
    // The two waits put the end of the countdown between 200 and 245 frames. Leftover steps from
    // the half second would shorten it.
    EXPECT_FALSE(waitFor(RunStage::Running, 200)) << "the countdown is not eaten by the steps that were owed";
    EXPECT_TRUE(waitFor(RunStage::Running, 45));
}

// True means the explanation is still due. The second note lies before 3000, so a repeated
// explanation would come up on the way there; the reload then shows that the note was saved as
// explained.
TEST_F(RunFlow, ANoteInViewAtTheStartIsExplainedOnlyOnceTheRunIsOn) {
    MainScene::tutorial[static_cast<int>(Sighting::Note)] = true;
    stage(TestMap().ground().object("obj_note1", 1500).object("obj_note1", 2500));
    ASSERT_TRUE(waitFor(RunStage::FirstSighting));
    tap({Key::Ok});
    runTo(3000);
    MainScene::tutorial.fill(true);
    reload({GameData::Tutorial});
    EXPECT_FALSE(MainScene::tutorial[static_cast<int>(Sighting::Note)]);
}

TEST_F(RunFlow, ANewPlayerGetsTwoTipPagesBeforeTheFirstTimedLevel) {
    MainScene::m_bIsNewHand = SelectMapScene::mainTaskCompleted[0] = true;
    playtest::startLevel(1);
    ASSERT_TRUE(playTo(RunStage::TimeModeTip));
    tap({Key::Ok});
    EXPECT_EQ(Run::stage, RunStage::RushModeTip);
    tap({Key::Ok});
    EXPECT_EQ(Run::stage, RunStage::PreRun);
}

// The first drink uses the stocked potion, and the Right key after it buys nothing, so 44 diamonds
// remain. Up then costs 30 in a new run, and the 14 left cannot pay for the Left potion in the
// third.
TEST_F(RunFlow, PotionsComeFromStockThenFromDiamondsAndEachRunHasAFreshBar) {
    const auto drink = [](Key key) {
        playtest::startEndless();
        playTo(RunStage::Running);
        playtest::press(key);
        playtest::press(Key::Right);
    };
    EnterEndlessScene::endlessProp = {1, 0, 0};
    HttpUtils::starDiamonds() = 44;
    drink(Key::Left);
    EXPECT_TRUE(player().isInvinciblePotion);
    EXPECT_EQ(EnterEndlessScene::endlessProp[0], 0);
    EXPECT_EQ(HttpUtils::starDiamonds(), 44) << "the bar gives one potion";

    drink(Key::Up);
    EXPECT_TRUE(player().isMagicPotion);
    drink(Key::Left);
    EXPECT_FALSE(player().isInvinciblePotion);
    EXPECT_EQ(HttpUtils::starDiamonds(), 14);
    EXPECT_TRUE(player().isOnGround && !player().isDashing);
}

// Each rise multiplies the speed by 1.15: 7 becomes 8.05 and, after five rises, about 14.08. Six
// periods are stepped, so a sixth rise would show as about 16.19.
TEST_F(RunFlow, AnEndlessRunSpeedsUpFiveTimesAndOffersThreeRevivals) {
    playtest::startEndless();
    playTo(RunStage::Running);
    replaceMap(TestMap(5000).ground());
    playtest::step(3001);
    EXPECT_FLOAT_EQ(player().speed, 8.05f);
    playtest::step(5 * 3001);
    EXPECT_NEAR(player().speed, 14.08, 0.005);

    for (int death = 1; death <= 3; ++death) {
        player().knockOut();
        ASSERT_TRUE(reach("RebornScene"));
        tap({Key::Ok});
        playtest::step(150);
    }
    // The fourth death has to end the run within 40 frames, with no offer in between.
    player().knockOut();
    EXPECT_TRUE(waitFor(RunStage::RunFailed, 40));
}

TEST_F(RunFlow, TheEndlessTestLabelsFollowTheRun) {
    setUpEndlessRun();
    MyScene::showScene<GameScene>();
    Run::isEndlessTest = true;
    playtest::step(10);
    ASSERT_TRUE(playTo(RunStage::Running));
    // 108 steps of 7 cover 756, which the label shows as 7 whole hundreds.
    playtest::step(108);
    for (const char* text : {"Meter:7", "Speed:7", "MapId:0"}) EXPECT_TRUE(playtest::isShown(text)) << text;
}

TEST_F(RunFlow, TheRoutinesThatNoScreenReachesWork) {
    stage(TestMap().ground().object("obj_6_stone", 1500), 4);
    HttpUtils::itemNum[3] = 2;
    HttpUtils::itemNum[4] = 1;
    Run::initNet();
    EXPECT_EQ(HttpUtils::itemNum[3], 1);
    Crystal::drop(CrystalType::Coin, Run::fgLayer, player().getXY());
    playtest::step(2);
    EXPECT_EQ(Run::score, 20);
    Run::onDraw(*make<DrawNode>());

    // The task starts at 100 and ends at 250. Each injury of 100 counts towards it, giving 200 and
    // then 300, which is capped at 250.
    const auto task = make<Task>(kManaCounter, "", 250, 0, 100);
    HttpUtils::taskGroup = make<TaskGroup>(1, 0, 0, 0, std::vector{task});
    for (const int expected : {200, 250}) {
        player().updateInjure(100, 0);
        getTaskProgress();
        EXPECT_EQ(task->finishNow, expected);
    }

    playtest::topScreen()->openOverlay(make<RebornTip>());
    playtest::step(40);
    tap({Key::Right, Key::Ok});
    EXPECT_EQ(Run::tipIndex, ReviveAnswer::GiveUp);
    EXPECT_TRUE(reach("GameScene"));
}

} // namespace
