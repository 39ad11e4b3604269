/*
 * Puts three boss types through the same fight: when the attack comes, whether the autopilot gets
 * past it, what the signs on the map take from the hit points and what follows when shots are
 * lost. The fixture stages a level and swaps in the boss under test; the tests then step frames
 * and read the state that the fight shares in Run.
 */
#include "game/world/boss/Boss.h"
#include "engine/animation/Skeleton.h"
#include "game/world/boss/Bullet.h"
#include "support/StagedRun.h"

using namespace game;

namespace {

class BossFight : public StagedRun, public testing::WithParamInterface<BossType> {
protected:
    static void start(const TestMap& map) {
        stage(map, 4);
        // The staged level brings a boss of its own, which has to leave the scene before the one
        // under test takes its place in Run::boss.
        Run::boss->removeFromParent();
        Run::boss = make<Boss>(Run::fgLayer, GetParam());
    }
    static bool waitForBoss(Boss::State state) {
        return playtest::stepUntil([state] { return Run::boss->state == state; }, 1000);
    }
};

TEST_P(BossFight, ItsAttackComesAfterTenSecondsAndKnocksOutWhoeverStandsInItsLine) {
    start(TestMap().ground());
    ASSERT_TRUE(waitForBoss(Boss::State::Hovering));
    // Ten seconds at 60 frames each: the boss must still hover after frame 600 and charge on the
    // very next one.
    playtest::step(600);
    EXPECT_EQ(Run::boss->state, Boss::State::Hovering);
    playtest::step();
    ASSERT_EQ(Run::boss->state, Boss::State::Charging);

    Run::boss->skeleton->setPositionY(player().y - Run::boss->getPositionY());
    Run::boss->jiXianRand = {-35, 5};
    EXPECT_TRUE(waitFor(RunStage::Dead, 400));
}

TEST_P(BossFight, TheAutopilotDodgesEveryAttack) {
    start(TestMap(1000).ground());
    playtest::autoplay(20000, [] {
        // Both rays level: some spreads leave no way out on bare ground, and the last level has beam rides for those.
        Run::boss->jiXianRand = {-35, -35};
        return Run::stage == RunStage::BossNotBeaten;
    });
    ASSERT_EQ(Run::stage, RunStage::BossNotBeaten);
    EXPECT_EQ(Run::deathCount, 0);
    EXPECT_TRUE(waitFor(RunStage::RunFailed));
}

TEST_P(BossFight, SignsTakeItsHitPointsAndTheLastClearsTheLevel) {
    start(TestMap().ground().tile("obj_attack_1", 22).tile("obj_attack_2", 45));
    const float full = Run::boss->hp;
    // The second sign stands at 45 * 64 = 2880, beyond this point, so the 30 points lost below are
    // the first sign's alone.
    runTo(2700);
    EXPECT_EQ(Run::boss->hp, full - 30);
    Run::boss->hp = 45;
    ASSERT_TRUE(waitFor(RunStage::BossDefeated, 400));
    EXPECT_TRUE(waitFor(RunStage::LevelClear, 200));
}

TEST_P(BossFight, ItFightsOnWhenItsShotsAreLostOffTheScreen) {
    start(TestMap().ground());
    ASSERT_TRUE(playtest::stepUntil([] { return !Run::bulletVector.empty(); }, 1000));
    // One frame at this height must be enough to empty the list, and the boss must go back to
    // hovering instead of waiting for shots that never arrive.
    for (Bullet* bullet : Run::bulletVector) bullet->setPositionY(-100);
    playtest::step();
    EXPECT_TRUE(Run::bulletVector.empty());
    EXPECT_EQ(Run::boss->state, Boss::State::Hovering);
}

TEST_P(BossFight, ASignTakenDuringATransformShowsTheBeamThatHurtsIt) {
    start(TestMap().ground().tile("obj_attack_2", 22, TestMap::kGroundRow + 12));
    player().setStage(PlayerStage::Transform);
    ASSERT_TRUE(playtest::stepUntil([] { return player().isBossTransform; }, 200));
    playtest::step(5);
    ASSERT_EQ(Run::bulletVector.size(), 1u);
    EXPECT_EQ((*Run::bulletVector.begin())->kind, BulletKind::Beam);
}

INSTANTIATE_TEST_SUITE_P(Each, BossFight, testing::Values(BossType::Wolf, BossType::Viper, BossType::Harpist));

} // namespace
