/*
 * Checks the platforms, hazards, pickups and scenery of a level, from the arithmetic of one
 * platform to a long run past many kinds of them. Some tests drive an element by hand, while
 * others stage a map and let the run step it. Live elements sit in the lists of Run, so many
 * checks read what those lists hold, where an element stands or what the player has gained and
 * lost.
 */
#include "game/setup/SelectMapScene.h"
#include "game/world/hazards/Bat.h"
#include "game/world/hazards/Breakable.h"
#include "game/world/hazards/Crab.h"
#include "game/world/hazards/DarkFlame.h"
#include "game/world/hazards/MagicWave.h"
#include "game/world/map/Hall.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/pickups/Gem.h"
#include "game/world/pickups/PowerUp.h"
#include "game/world/terrain/Dandelion.h"
#include "game/world/terrain/Platform.h"
#include "game/world/terrain/RainDrop.h"
#include "support/StagedRun.h"

#include <map>

using namespace game;

namespace {

using Elements = StagedRun;

TEST(PlatformMotion, TravelsTwiceItsDistanceAndRestsAtEachEnd) {
    PlatformMotion motion{.startY = 100, .distance = 30};
    std::map<float, int> framesAt;
    float y = 100;
    // The four terms are 20 frames to the first end, 31 of rest, 40 across the whole span of 60,
    // and 31 of rest again, which makes 1.5 a frame. Each end is counted 32 times because the
    // frame that arrives there counts too. The map is sorted by height, so its first entry is the
    // lower end and its last the upper.
    for (int frame = 0; frame < 20 + 31 + 40 + 31; ++frame) ++framesAt[y = motion.step(y)];
    EXPECT_EQ(*framesAt.begin(), (std::pair<const float, int>{70, 32}));
    EXPECT_EQ(*framesAt.rbegin(), (std::pair<const float, int>{130, 32}));
    EXPECT_EQ(motion.phase, PlatformMotion::Phase::Rising);
}

TEST_F(Elements, AWaterRockDipsAndEndsHalfAPixelHigher) {
    stage(TestMap().ground());
    const auto rock = make<Hall>(Run::gameLayer, HallKind::WaterRock1);
    rock->sink();
    float lowest = 0;
    // sink() must have taken the rock out of Idle by now: otherwise the loop would not run at all,
    // and the lowest point would stay 0. The height is read before each update, so the resting
    // height is left to the second check.
    for (; rock->state != Hall::State::Idle; rock->update()) lowest = std::min(lowest, rock->baseY);
    EXPECT_EQ(lowest, -10.5f);
    EXPECT_NEAR(rock->baseY, 0.5, 0.001);
}

TEST_F(Elements, AFallingFireDriftsAtAThirdOfItsOwnChunksScroll) {
    stage(TestMap().ground());
    const auto fire = make<Hall>(Run::gameLayer, HallKind::FallingFire);
    for (const float origin : {0.0f, 90000.0f}) {
        // In both rounds the map has scrolled 900 beyond the chunk's origin. A third of that is
        // 300, so the fire stands at 2000 - 300 = 1700. If the drift were reckoned from the start
        // of the level, the second round would be off by tens of thousands.
        fire->aimFireAt({}, origin);
        fire->baseX = origin + 2000;
        fire->followMap({-origin - 900, 0});
        EXPECT_EQ(fire->getPositionX(), 1700);
    }
}

TEST_F(Elements, EveryKindOfSceneryHasItsPicture) {
    // There is nothing to expect below: a picture that cannot be loaded is a fault, and a fault
    // fails the test. The stage comes first because the scenery needs its layer.
    stage(TestMap().ground());
    for (const int scenery : {kCloudGardens, kBlossomValley}) {
        SelectMapScene::mapIndex = scenery;
        for (int kind = 0; kind <= static_cast<int>(HallKind::DashPrompt); ++kind)
            make<Hall>(Run::gameLayer, static_cast<HallKind>(kind));
    }
}

TEST_F(Elements, EverythingThatAMapPlacesComesAndGoes) {
    TestMap map;
    int column = 25;
    for (const char* layer :
         {"obj_qian", "obj_ballon1", "obj_ballon2", "obj_road", "obj_angle", "obj_demon", "obj_note2",
          "obj_3_lightbush", "obj_4_fire", "obj_4_flower", "obj_5_lighting_distance", "obj_5_lighting_near",
          "obj_attack_1", "obj_attack_2", "trigger_wind_b", "trigger_crash_b", "trigger_wind_e", "trigger_crash_e"}) {
        // The column moves on before it is used, so the 18 layers take columns 27, 29 and so on up
        // to 61, and none shares a column. The order of the names matters for the triggers: each
        // beginning is passed before its end.
        map.tile(layer, column += 2);
    }
    for (const char* group : {"obj_6_stone", "obj_6_roadcrash", "obj_4_dandelion", "obj_crab", "obj_3_spider"})
        map.object(group, 2500);
    stage(map.ground()); // with neither a boss for the attack signs nor a night sky for the lightning
    player().makeInvincible(9999);
    // The last column lies at 61 * 64 = 3904, so by 12000 everything placed has long been passed,
    // and whatever is still in a list was not cleaned up.
    runTo(12000);

    EXPECT_EQ(Run::stage, RunStage::Running);
    EXPECT_FALSE(Run::isWind || Run::isRoadCrash);
    EXPECT_EQ(Run::gameLayer->getPosition(), Vec2());
    // Adds up the sizes of all the lists, so a single element left in one of them is enough to
    // fail.
    const auto leftOver = [](const auto&... lists) { return (lists.size() + ...); };
    EXPECT_EQ(leftOver(Run::qianVector, Run::ballonVector, Run::roadVector, Run::angelVector, Run::angelBombVector,
                       Run::angelChestVector, Run::noteVector, Run::lightBushVector, Run::lightBushBallVector,
                       Run::darkFlameVector, Run::petalVector, Run::lightningVector, Run::hallVector,
                       Run::hugeStoneVector, Run::crashRoadVector, Run::dandelionVector, Run::crabVector,
                       Run::spiderVector, Run::crystalVector, Run::bulletVector),
              0);
}

TEST_F(Elements, ADandelionIsNotDrawnOverTheBonusStage) {
    stage(TestMap().ground().object("obj_4_dandelion", 1000));
    const Dandelion& dandelion = **Run::dandelionVector.begin();
    // Full energy starts the bonus stage. The shown value is filled along with it, so there is no
    // wait for the display to catch up.
    player().energy = player().energyShown = Player::energyMax;
    ASSERT_TRUE(waitFor(RunStage::NotePower));
    EXPECT_FALSE(dandelion.isVisible());
    ASSERT_TRUE(waitFor(RunStage::PortalReturn));
    EXPECT_TRUE(dandelion.isVisible());
}

TEST_F(Elements, TheKindsThatNoMapPlacesWorkToo) {
    stage(TestMap().ground());
    // Hands the element to its list before placing it, 10 above the player's own height, where she
    // runs into it.
    const auto put = [](auto& list, auto element, float x) { list.add(element)->placeOnScreen({x, player().y + 10}); };
    Node* layer = Run::gameLayer;
    put(Run::batVector, make<Bat>(layer), 700);
    put(Run::magicWaveVector, make<MagicWave>(layer), 1500);
    put(Run::pumpkinVector, make<Pumpkin>(PumpkinType::Thorns, layer), 900);
    put(Run::chestVector, make<Chest>(layer), 1100);
    put(Run::bagVector, make<Bag>(layer), 500);
    put(Run::gemVector, make<Gem>(layer), 500);
    put(Run::speedUpVector, make<SpeedUp>(layer), 500);
    put(Run::timeVector, make<TimeObje>(layer), 500);
    put(Run::rainDropVector, make<RainDrop>(layer), 500);
    Crystal::drop(CrystalType::Flying, layer, {600, 400})->state = Crystal::State::TakingOff;
    for (int frame = 0; frame < 300; ++frame, playtest::step()) Run::rainDropVector.step();
    // Four hits of 20 each bring the cap from 1000 down to 920.
    EXPECT_EQ(player().manaCap, 1000 - 4 * 20);
    EXPECT_TRUE(player().isBagged && player().isSpeedUp);
    EXPECT_TRUE(Run::rainDropVector.empty() && Run::magicWaveVector.empty());

    for (int i = 0; i < 12; ++i) put(Run::chestVector, make<Chest>(layer), player().x + 60);
    put(Run::transVector, make<Trans>(layer), 900);
    playtest::press(Key::Right);
    playtest::step(3);
    // Twelve chests at 300 points make 3600. It is a lower bound because points from the first
    // part of the test count as well.
    EXPECT_GE(Run::score, 12 * 300);
    playtest::step(120);
    EXPECT_TRUE(player().isTransformed);
}

// After a revive or a bonus stage she drops in while the map stands still.
TEST_F(Elements, AFlameDoesNotSinkThroughTheGroundWhileSheDropsIn) {
    stage(TestMap().ground().tile("obj_4_fire", 25, TestMap::kGroundRow + 9));
    runTo(25 * 64 - 640); // it has just begun to fall
    for (int frame = 0; frame < 60; ++frame) {
        // Set again before each frame, so that she counts as dropping in all 60 of them even if
        // the run clears the flag.
        player().isDropping = true;
        playtest::step();
    }
    player().isDropping = false;
    playtest::step(30);
    ASSERT_EQ(Run::darkFlameVector.size(), 1);
    // The flame's edge is measured on the screen and the ground in the map, so the map's vertical
    // offset is taken off before they are compared.
    EXPECT_NEAR((*Run::darkFlameVector.begin())->getRect().bottom() - Run::mapUtils->offsetY, TestMap::kGroundTop, 1);
}

} // namespace
