/*
 * Runs actions on one node and steps the scene frame by frame to check where they end, how long
 * they take and how they act on each other. The expected numbers rest on 60 frames a second, so 30
 * frames are half a second.
 */
#include "engine/scene/Build.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Actions : testing::Test {
    Node* node = addNode(startScene(), {.at = {0.1f, 0.7f}, .scale = 0.3f});

    // Gives 0 for a node that is already still, and would not return while an endless action runs.
    int framesUntilStill() {
        int frames = 0;
        for (; node->hasRunningActions(); ++frames) stepFrames();
        return frames;
    }
};

TEST_F(Actions, LandExactlyAndOnTimeHoweverTheyAreNested) {
    // The delay, the longest of the three spawned actions, the scaling and the instant tint add up
    // to 0.1 + 0.3 + 0.1 + 0 seconds, hence the 30 frames.
    node->runAction(easeSineOut(
        sequence(delay(0.1f), spawn(easeIn(moveTo(0.3f, {333.3f, -7.7f}), 2), fadeTo(0.07f, 200), rotateTo(0.2f, 720)),
                 easeOut(scaleTo(0.1f, 0), 2), tintTo(0, {193, 154, 229}))));
    EXPECT_EQ(framesUntilStill(), 30);
    EXPECT_EQ(node->getPosition(), Vec2(333.3f, -7.7f));
    EXPECT_EQ(node->getOpacity(), 200);
    EXPECT_EQ(node->getRotation(), 720);
    EXPECT_EQ(node->getScale(), 0);
    EXPECT_EQ(node->getColor(), (Color{193, 154, 229}));
}

TEST_F(Actions, AreWhereTheirCurvesSayAtHalfTime) {
    // At half time easeIn has covered 0.5 squared, or 25 of 100, and easeOut the square root of
    // 0.5, or 70.71; easeSineIn has covered 1 - cos 45°, or 29.29. Of two jumps the first has just
    // landed, so the height is 0.
    const std::pair<std::function<ActionPtr()>, Vec2> cases[] = {
        {[] {
             return easeIn(moveBy(1, {100, 0}), 2);
         },
         {25, 0}},
        {[] {
             return easeOut(moveBy(1, {100, 0}), 2);
         },
         {70.71f, 0}},
        {[] {
             return easeSineIn(moveBy(1, {100, 0}));
         },
         {29.29f, 0}},
        {[] {
             return easeSineOut(moveBy(1, {100, 0}));
         },
         {70.71f, 0}},
        {[] {
             return jumpBy(1, {100, 0}, 40, 1);
         },
         {50, 40}},
        {[] {
             return jumpTo(1, {110, 10}, 40, 2);
         },
         {50, 0}},
        {[] {
             return bezierBy(1, {0, 80}, {100, 80}, {100, 0});
         },
         {50, 60}},
        {[] {
             return bezierTo(1, {10, 90}, {110, 90}, {110, 10});
         },
         {50, 60}},
        {[] {
             return repeat(moveBy(0.2f, {10, 0}), 5);
         },
         {25, 0}},
    };
    for (const auto& [action, offset] : cases) {
        // With this start the absolute targets of jumpTo and bezierTo lie as far off as those of
        // their relative twins.
        node->setPosition(10, 10);
        node->runAction(action());
        stepFrames(30);
        EXPECT_NEAR(node->getPositionX() - 10, offset.x, 0.01);
        EXPECT_NEAR(node->getPositionY() - 10, offset.y, 0.01);
        EXPECT_EQ(framesUntilStill(), 30);
    }
}

TEST_F(Actions, MovesAddUp) {
    node->setPosition(0, 0);
    node->runAction(moveTo(1, {100, 0}));
    // Both moves run at once and each adds its own change, so the node ends at 100 + 20 and not on
    // the target of the moveTo.
    node->runAction(moveBy(0.5f, {20, 50}));
    framesUntilStill();
    EXPECT_NEAR(node->getPositionX(), 120, 0.01);
    EXPECT_NEAR(node->getPositionY(), 50, 0.01);
}

TEST_F(Actions, AFadeStartsFromThePresentOpacityAndABlinkLeavesNoTrace) {
    node->setOpacity(100);
    node->runAction(fadeOut(1));
    node->runAction(blink(1, 3));
    stepFrames(5);
    EXPECT_FALSE(node->isVisible());
    stepFrames(25);
    EXPECT_EQ(node->getOpacity(), 50);
    framesUntilStill();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, LoopsKeepTimeAndAnEmptyOneDoesNotHang) {
    int ticks = 0;
    int instants = 0;
    // The delay lasts one and a half frames, so the time left over has to pass into the next round
    // for 400 ticks to fit in 10 seconds. The loop without any length runs once a frame.
    node->runAction(loop(delay(0.025f), call([&] { ++ticks; })));
    node->runAction(repeatForever(call([&] { ++instants; })));
    stepFrames(600);
    EXPECT_EQ(ticks, 400);
    EXPECT_EQ(instants, 600);
}

TEST_F(Actions, ACallbackMayReplaceTheActionsOfItsOwnNode) {
    // Stopping the actions from inside one of them also has to cancel the fades still to come in
    // the same nest, or the opacity would not stay 255. One frame for the callback and 30 for the
    // new scaling make 31.
    const auto replace = [this] {
        node->stopAllActions();
        node->runAction(scaleTo(0.5f, 2));
    };
    node->runAction(easeIn(spawn(sequence(call(replace), fadeOut(0)), fadeOut(0)), 2));
    node->runAction(fadeOut(1));
    EXPECT_EQ(framesUntilStill(), 31);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getOpacity(), 255);
}

} // namespace
