/*
 * Turns a ring of ten buttons left and right and checks after each turn how long it took, which
 * button is in front and where it came to rest. The ring does not move by itself here: the test
 * steps an engine frame, then calls step() until that reports rest.
 */
#include "game/widgets/Ring.h"
#include "engine/scene/Build.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(Ring, EveryTurnGoesTheShortWayAndEndsWithTheSelectionInFront) {
    Layer* scene = startScene();
    Ring ring({.scales = {1, 0.7f, 0.5f, 0.4f, 0.3f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}});
    ring.land();
    for (int i = 0; i < ring.size(); ++i) ring.add(addNode(scene));

    for (const char turn : std::string_view("LRRRLLLL")) {
        // Adding 9 modulo 10 goes one place back without a negative remainder: from 0, R leads to
        // 1 and L to 9.
        const int expected = (ring.front() + (turn == 'R' ? 1 : 9)) % 10;
        turn == 'R' ? ring.turnRight() : ring.turnLeft();
        int frames = 0;
        for (bool isAtRest = false; !isAtRest; ++frames) {
            stepFrames();
            isAtRest = ring.step();
        }
        EXPECT_NEAR(frames, 10, 1);
        ASSERT_EQ(ring.front(), expected);
        EXPECT_NEAR(ring.button(expected)->getPositionX(), 651, 1);
        EXPECT_NEAR(ring.button(expected)->getPositionY(), 52, 1);
        EXPECT_NEAR(ring.button((expected + 1) % 10)->getPositionX(), 877, 1);
        EXPECT_EQ(ring.button(expected)->getScale(), 1);
    }
}

} // namespace
