/*
 * Sends the heroine over small maps and measures how she jumps, flies, dashes, collides,
 * transforms and is knocked out. A test stages its map, taps or holds keys between frames and
 * reads her state back from the player. Several checks name exact frames, heights or costs, so a
 * change to her motion or her mana has to be matched here.
 */
#include "game/world/effects/Effect.h"
#include "support/StagedRun.h"

#include <set>

using namespace game;

namespace {

class Running : public StagedRun {
protected:
    struct Arc {
        int frames = 0;
        float height = 0;
    };

    /// Follows her through the air, with Up tapped in the frames listed.
    static Arc fly(std::set<int> taps) {
        // The first frame is stepped before the ground is looked at, since she still stands on it
        // when the loop begins. The limit of 1000 frames ends the loop if she never lands.
        Arc arc;
        do {
            if (taps.contains(arc.frames)) playtest::hold(Key::Up);
            playtest::step();
            playtest::release(Key::Up);
            arc.height = std::max(arc.height, height());
        } while (++arc.frames < 1000 && !player().isOnGround);
        return arc;
    }
};

// Levels are drawn for these arcs.
TEST_F(Running, JumpsAsFarAsTheLevelsExpect) {
    stage(TestMap().ground());
    const Arc jump = fly({0});
    EXPECT_EQ(jump.frames, 34);
    EXPECT_NEAR(jump.height, 145, 0.5);
    // The second tap comes at 17, half of the 34 frames of a single jump and so at its top. The
    // second jump then adds its full 145, which makes 290.
    const Arc doubleJump = fly({0, 17});
    EXPECT_EQ(doubleJump.frames, 58);
    EXPECT_NEAR(doubleJump.height, 290, 0.5);
    EXPECT_EQ(player().mana, 1000);
}

TEST_F(Running, FliesWhileUpIsHeldAndManaLasts) {
    stage(TestMap().ground());
    // Two presses use up the jump and the double jump, so the Up that is held afterwards starts
    // the flight.
    playtest::press(Key::Up);
    playtest::press(Key::Up);
    playtest::hold(Key::Up);
    int frames = 0;
    for (playtest::step(); player().isFlyStarted; playtest::step()) ++frames;
    EXPECT_NEAR(frames, 230, 5);
    EXPECT_LE(player().manaShown, 50);
}

TEST_F(Running, LosesHerWingsWhenADashEndsHerFlightOnTheGround) {
    stage(TestMap().ground());
    playtest::press(Key::Up);
    playtest::press(Key::Up);
    // She has to be falling and close to the ground, so that the dash brings her down while the
    // wings are still out.
    ASSERT_TRUE(playtest::stepUntil([] { return player().fall() > 0 && height() < 60; }, 100));
    playtest::press(Key::Up);
    ASSERT_TRUE(player().wingEffect->getParent());
    playtest::press(Key::Right);
    ASSERT_TRUE(playtest::stepUntil([] { return player().stage == PlayerStage::Run; }, 100));
    EXPECT_FALSE(player().wingEffect->getParent() || player().flyEffect->getParent());
}

TEST_F(Running, IsStoppedByAWallButPassesUpThroughALedge) {
    stage(TestMap().ground().tiles("physical_2", 5, 10, 10).tile("physical_1", 20));
    playtest::step(3);
    fly({0});
    // She rose through the ledge from below and now stands on it, three rows of 36 above the
    // ground.
    EXPECT_FLOAT_EQ(height(), 3 * 36);

    ASSERT_TRUE(playtest::stepUntil([] { return player().isBlocked; }, 300));
    // The wall begins at 20 * 64 = 1280, and her position stays 40 short of it.
    EXPECT_FLOAT_EQ(mapX(), 20 * 64 - 40);
    playtest::step(20);
    fly({0});
    playtest::step(100);
    EXPECT_NEAR(player().x, 300, 3) << "she catches up";
}

TEST_F(Running, DiesWhenAWallPushesHerOffTheScreen) {
    stage(TestMap().ground().tile("physical_1", 8));
    EXPECT_TRUE(waitFor(RunStage::Dead, 100));
}

TEST_F(Running, KeepsHerFootingWhileTheViewScrollsDown) {
    stage(TestMap().tiles("physical_1", 0, 99, 15));
    // The fraction puts her between whole pixels, so even a small disagreement between the scroll
    // and her footing would show as a frame in the air.
    player().setXY(300, 16 * 36 - 108 + 0.37f);
    for (int frame = 0; frame < 80; ++frame) {
        playtest::step();
        ASSERT_TRUE(player().isOnGround) << frame;
    }
    EXPECT_LE(player().y, 250);
}

TEST_F(Running, BouncesOffAShellAndStrugglesOutOfADevilFlower) {
    stage(TestMap().ground().tile("obj_shell", 8).tile("obj_4_devilflower", 28));
    // A plain jump reaches 145, so a height above 275 takes the bounce off the shell.
    EXPECT_GT(fly({0}).height, 275);

    runTo(28 * 64 - 170);
    fly({0});
    ASSERT_TRUE(player().isOnDevilFlower);
    playtest::press(Key::Up);
    EXPECT_TRUE(player().isOnDevilFlower);
    playtest::press(Key::Up);
    EXPECT_FALSE(player().isOnDevilFlower);
}

TEST_F(Running, PaysForADashAndWaitsForTheNext) {
    // The 9 is in a field that costume 3 does not apply, so it would upset the numbers below if it
    // were used.
    Player::propAdd[0] = {0.25f, 0, 0, 0.25f};
    Player::dressAdd[0] = {0.25f, 9, 0, 0.25f};
    Player::playerDressID[0] = 3; // applies the first and the last
    stage(TestMap().ground());
    EXPECT_EQ(player().manaRegen, 50);

    playtest::press(Key::Right);
    EXPECT_NEAR(player().mana, 950, 1);
    // After 80 frames a press is still refused, and 10 frames later it is accepted, so the wait
    // ends between the two.
    playtest::step(80);
    playtest::press(Key::Right);
    EXPECT_FALSE(player().isDashing);
    playtest::step(10);
    playtest::press(Key::Right);
    EXPECT_TRUE(player().isDashing);
}

TEST_F(Running, TransformsOverAGapAndThroughFlamesAndComesDownOnGround) {
    Player::playerSkillActive[0] = {true, true, false};
    // Columns 11 to 109 have no ground, and the two flames stand just behind the edge where she
    // comes down.
    stage(TestMap().ground(0, 10).ground(110, 299).pit().tile("obj_4_fire", 112, 12).tile("obj_4_fire", 113, 12));
    playtest::press(Key::Ok);
    playtest::step(30);
    EXPECT_EQ(player().speed, 14);
    ASSERT_TRUE(playtest::stepUntil([] { return player().stage != PlayerStage::Transform; }, 1000));
    EXPECT_GT(mapX(), 110 * 64 - 1200) << "not before there is ground in sight";
    EXPECT_EQ(Run::gameLayer->getScale(), 1);
    EXPECT_TRUE(player().isRegenOn);
    EXPECT_EQ(player().speed, 7);
}

TEST_F(Running, IsKnockedOutOnceDamageHasWornHerManaCapAway) {
    stage(TestMap().ground());
    // The hit takes 400 off the cap of 1000, so her mana cannot recover beyond 600. The second hit
    // of 700 is more than what is left, yet she goes down only when the shown cap has followed.
    player().updateInjure(0, 400);
    playtest::step(60);
    EXPECT_EQ(player().mana, 600) << "mana comes back only up to the cap";
    player().updateInjure(0, 700);
    playtest::step();
    EXPECT_FALSE(player().isDown()) << "the shown cap runs down first";
    EXPECT_TRUE(waitFor(RunStage::Dead, 100));
}

} // namespace
