/*
 * Sets creatures, hazards and pickups into small maps and lets the run carry the player into them,
 * to check score, drops and knock-outs. stage() starts a run on the given map, and runTo() and
 * waitFor() then move it on to a place or a stage of the run. What belongs to the player is
 * therefore set after staging, and the tests with several cases stage or replace the map in each
 * of them.
 */
#include "game/home/tasks/TaskScene.h"
#include "game/run/RunTasks.h"
#include "game/run/collisions/Drops.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/boss/Bullet.h"
#include "game/world/hazards/Spider.h"
#include "game/world/pickups/AwardType.h"
#include "game/world/pickups/Collection.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/pickups/PowerUp.h"
#include "game/world/player/Pet.h"
#include "support/StagedRun.h"

using namespace game;

namespace {

using Collisions = StagedRun;

constexpr int kStar = static_cast<int>(AwardType::Star);

TEST_F(Collisions, ACoinScoresByItsKindAndThePetsBonus) {
    Pet::reward[0][kPetCoinBonus] = 0.5f;
    TaskScene::taskType = static_cast<int>(TaskKind::Coins);
    stage(TestMap().ground());
    // Cleared after staging, so that only the four pickups below are counted.
    TaskScene::currentTaskProgress = 0;
    for (const auto type : {CrystalType::Coin, CrystalType::BigCoin, CrystalType::HugeCoin, CrystalType::Cake}) {
        Crystal::drop(type, Run::fgLayer, {500, player().y});
    }
    playtest::step(60);
    // The four kinds are worth 150 together, and the pet's bonus of one half makes it 225.
    EXPECT_EQ(Run::score, (10 + 50 + 80 + 10) * 1.5);
    EXPECT_EQ(Run::noteScore, 15);
    EXPECT_EQ(TaskScene::currentTaskProgress, 4);
}

TEST_F(Collisions, AMagnetPullsInCoinsAndNotesFromAbove) {
    stage(
        TestMap().ground().object("obj_coin", 1500, 700).object("obj_note1", 1500, 700).object("obj_coin", 5000, 700));
    Run::magnetVector.add(make<Magnet>(Run::fgLayer))->placeOnScreen(player().getXY());
    runTo(5500);
    // The note was pulled in at the same place as the first coin but adds nothing to this score;
    // it is counted on its own.
    EXPECT_EQ(Run::score, 10) << "the second coin comes after its eight seconds";
    EXPECT_EQ(Run::collectNote, 1);
    EXPECT_EQ(player().energy, 20);
}

TEST_F(Collisions, RunningIntoAHazardKnocksHerOut) {
    const TestMap kMaps[] = {TestMap().object("obj_crab", 1500), TestMap().object("obj_3_spider", 1500, 300),
                             TestMap().object("obj_6_stone", 1500), TestMap().tile("obj_4_fire", 24, 14),
                             TestMap().tile("obj_demon", 24, 16)};
    for (TestMap map : kMaps) {
        stage(map.ground());
        EXPECT_TRUE(playtest::stepUntil([] { return player().stage == PlayerStage::KnockedOut; }, 400)) << &map - kMaps;
        // The knock-out comes first, and the run has to end within the next 40 frames.
        EXPECT_TRUE(waitFor(RunStage::Dead, 40));
    }
}

TEST_F(Collisions, ADashBeatsCreaturesAndStonesAndTheyDropTheirAwards) {
    // The last number of a creature is the award it drops. The crab's is a star, which must be
    // collected by the end.
    stage(TestMap()
              .ground()
              .object("obj_3_spider", 1500, 300, 2)
              .object("obj_6_stone", 1550)
              .object("obj_crab", 1800, TestMap::kGroundTop, kStar));
    runTo(1250);
    // The dash starts short of the spider at 1500 and has to last beyond the crab at 1800.
    playtest::press(Key::Right);
    runTo(3000);
    EXPECT_EQ(Run::deathCount, 0);
    EXPECT_EQ(Run::collectSpider, 1);
    EXPECT_EQ(Run::collectCrab, 1);
    EXPECT_TRUE(player().isMagnetOn);
    EXPECT_EQ(Run::currentGotStar, 1);
}

TEST_F(Collisions, AStarAwardGivesTheFirstMissingStarAndCoinsForTheRest) {
    // Stars lying in the map count as accounted for, just like owned ones. With one star in the
    // map the award is star 1, and with two it is a coin.
    const struct {
        std::array<bool, 2> owned;
        int starsInMap;
        std::optional<int> star;
        std::size_t coins;
    } kCases[] = {{{false, false}, 0, 0, 0},
                  {{true, false}, 0, 1, 1},
                  {{true, true}, 0, {}, 2},
                  {{false, false}, 1, 1, 0},
                  {{false, false}, 2, {}, 1}};
    stage(TestMap().ground());
    for (const auto& [owned, starsInMap, star, coins] : kCases) {
        SelectMapScene::collectNum[0] = owned;
        TestMap map;
        // The stars fill the columns from 100 to 99 + starsInMap: none for 0, and 100 and 101 for
        // 2.
        replaceMap(map.ground().tiles("obj_award", 100, 99 + starsInMap, 10));
        EXPECT_EQ(dropAward(Dropper::Spider, AwardType::Star, {800, 400}), star.has_value());
        EXPECT_EQ(Run::crystalVector.size(), coins);
        // The newest collection is last. It is looked at only where a star is expected, as the
        // list could be empty otherwise.
        EXPECT_TRUE(!star || (*(Run::collectionVector.end() - 1))->starIndex == star);
    }
}

TEST_F(Collisions, AStompBouncesHerAndTheCrabGivesAMagnet) {
    stage(TestMap().ground().object("obj_crab", 550));
    playtest::press(Key::Up);
    ASSERT_TRUE(playtest::stepUntil([] { return !Run::magnetVector.empty(); }, 40));
    // Read in the very frame in which the magnet appears, before the bounce has slowed down.
    EXPECT_EQ(player().jumpSpeed, 15);
    EXPECT_FALSE(player().isDown());
}

TEST_F(Collisions, ARayHurtsWhereItIsDrawn) {
    // Heights are relative to the player's own position. The pairs bracket both edges: the ray
    // misses at -60, hits from 5 to 175 and misses again at 240.
    const std::pair<float, bool> kHeightsAndHits[] = {{-60, false}, {5, true}, {175, true}, {240, false}};
    for (const auto& [rayHeight, hits] : kHeightsAndHits) {
        // A hit ends the run, so every height needs a fresh one.
        stage(TestMap().ground(), 19);
        Bullet::fire(BulletKind::Ray, Run::fgLayer, {900, player().y + rayHeight});
        EXPECT_EQ(waitFor(RunStage::Dead, 200), hits) << rayHeight;
    }
}

TEST_F(Collisions, ThePotionsShieldTakesOneStone) {
    stage(TestMap().ground().object("obj_6_stone", 1500).object("obj_6_stone", 2500));
    // The shield belongs to the staged player and has to be given after staging.
    player().isInvinciblePotion = true;
    ASSERT_TRUE(waitFor(RunStage::Dead));
    // The stone at 1500 uses the shield up and the one at 2500 ends the run. Without the shield
    // she would be out near the first.
    EXPECT_GT(mapX(), 2400);
}

} // namespace
