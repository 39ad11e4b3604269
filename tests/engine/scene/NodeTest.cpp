/*
 * Checks node geometry, scheduling, removal, scene changes and key delivery by stepping frames by
 * hand, 60 to the second. Probe nodes count their frames and entries and log keys with the frame
 * count. startScene() has already run one frame when it returns, so a probe used as the scene
 * starts at 1, while one added afterwards starts at 0.
 */
#include "engine/scene/Build.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// Counts what the engine tells it, and does what a test wants meanwhile.
struct Probe : Layer {
    Probe() {
        scheduleUpdate();
        setListensToKeys(true);
    }
    void onFrame(float) override {
        ++frames;
        // Called after counting, so a callback that removes this node still leaves the current
        // frame counted.
        if (inFrame) inFrame();
    }
    void onEntered() override { ++entries; }
    void onKeyPressed(Key) override {
        // The number is of frames finished so far, as keys arrive before that frame's onFrame().
        keys.push_back("down@" + std::to_string(frames));
        if (inKey) inKey();
    }
    void onKeyReleased(Key) override { keys.push_back("up@" + std::to_string(frames)); }

    int frames = 0;
    int entries = 0;
    std::vector<std::string> keys;
    std::function<void()> inFrame;
    std::function<void()> inKey;
};

MATCHER_P2(IsNear, x, y, "") {
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

TEST(Node, ChildrenCountFromTheCornerAndTurnClockwise) {
    const auto parent = make<Node>();
    parent->setContentSize({100, 40});
    parent->place({.at = {500, 300}, .anchor = anchor::kCentre});
    Node* child = addNode(parent, {.at = {100, 20}});
    // The centred parent has its corner at (450, 280), and (100, 20) from there is (550, 300).
    EXPECT_THAT(child->getWorldTransform().apply(Vec2{}), IsNear(550, 300));

    parent->setRotation(90);
    // The child is 50 right of the pivot; a clockwise quarter turn puts it 50 below.
    EXPECT_THAT(child->getWorldTransform().apply(Vec2{}), IsNear(500, 250));
    EXPECT_NEAR(parent->getBoundingBox().height, 100, 0.01);
}

TEST(Node, ALayersAnchorIsOnlyItsPivot) {
    const auto layer = make<Layer>();
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 20, 1280, 720));
    layer->setScale(0.5f);
    // Scaling is about the centre (650, 380): half of 1280 x 720 is 640 x 360, with its corner at
    // (330, 200).
    EXPECT_EQ(layer->getBoundingBox(), Rect(330, 200, 640, 360));
}

TEST(Node, ActsOnlyInTheRunningSceneAndCleanUpStopsTheSubtree) {
    Layer* scene = startScene();
    const auto branch = make<Node>();
    Probe* leaf = branch->addChild(make<Probe>());
    leaf->runAction(moveBy(1, {60, 0}));
    stepFrames(10);
    EXPECT_EQ(leaf->frames, 0);

    scene->addChild(branch);
    stepFrames(10);
    // Passing false keeps schedules and actions, so they go on when the branch returns. Only the
    // 20 frames spent in the scene count, and at 60 units a second they move the leaf 20.
    branch->removeFromParent(false);
    stepFrames(10);
    scene->addChild(branch);
    stepFrames(10);
    EXPECT_EQ(leaf->frames, 20);
    EXPECT_NEAR(leaf->getPositionX(), 20, 0.01);

    // The default removal also clears the subtree's schedules and actions, so coming back revives
    // nothing.
    branch->removeFromParent();
    scene->addChild(branch);
    stepFrames(10);
    EXPECT_EQ(leaf->frames, 20);
    EXPECT_FALSE(leaf->hasRunningActions());
}

TEST(Node, PausingHoldsThatNodeAlone) {
    Probe* parent = startScene()->addChild(make<Probe>());
    Probe* child = parent->addChild(make<Probe>());
    bool hasFired = false;
    parent->runAction(fadeOut(0.1f));
    parent->scheduleOnce(0.1f, [&] { hasFired = true; });
    parent->pause();
    stepFrames(30);
    // The fade and the timer would have ended after 6 frames; neither may start while the parent
    // is paused.
    EXPECT_EQ(std::tuple(parent->frames, parent->getOpacity(), hasFired, child->frames), std::tuple(0, 255, false, 30));

    parent->resume();
    stepFrames(6);
    EXPECT_EQ(std::tuple(parent->getOpacity(), hasFired), std::tuple(0, true));
}

// Each entry arranges the removal from a different place: a frame update, a running action or a
// key press.
TEST(Node, MayRemoveItselfAndOthersFromAnyCallback) {
    const std::function<void(Probe*, std::function<void()>)> places[] = {
        [](Probe* node, auto removal) { node->inFrame = removal; },
        [](Probe* node, auto removal) { node->runAction(sequence(call(removal), delay(1))); },
        [](Probe* node, auto removal) {
            node->inKey = removal;
            Director::get().keyboard().press(Key::Ok);
        },
    };
    for (const auto& arrange : places) {
        Layer* scene = startScene();
        const Weak<Probe> first = scene->addChild(make<Probe>());
        const Weak<Probe> second = scene->addChild(make<Probe>());
        // The second node is due after the first in the same round, so the engine must skip it
        // once it has been removed.
        second->inFrame = second->inKey = [] { ADD_FAILURE() << "a removed node was called"; };
        arrange(first, [scene] { scene->removeAllChildren(); });
        stepFrames();
        // The weak pointers show that both nodes are really destroyed by the end of the frame, not
        // just detached.
        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
    }
}

TEST(Director, ReplacesBetweenFramesAndAFadeTakesNoKeys) {
    const Weak<Probe> old = startScene<Probe>();
    const auto next = make<Probe>();
    old->inFrame = [&] {
        Director::get().replaceScene(next, 1);
        EXPECT_EQ(Director::get().getScene(), old.get());
    };
    stepFrames();
    Director::get().keyboard().press(Key::Ok);
    stepFrames(60);
    ASSERT_TRUE(old);
    // One frame from startScene() and one that asked for the change. During the fade the old scene
    // gets no updates, though it stays alive until the next one takes over.
    EXPECT_EQ(old->frames, 2);
    EXPECT_EQ(next->entries, 0);
    EXPECT_TRUE(old->keys.empty() && next->keys.empty());

    stepFrames();
    EXPECT_FALSE(old);
    EXPECT_EQ(next->entries, 1);
    // A node added to a running scene is entered inside addChild(), without waiting for a frame.
    EXPECT_EQ(next->addChild(make<Probe>())->entries, 1) << "overlays start by this";
}

TEST(Director, AReplacementOvertakesAFade) {
    const Weak<Probe> first = startScene<Probe>();
    const auto overtaken = make<Probe>();
    Director::get().replaceScene(overtaken, 1);
    stepFrames(10);
    // The newest request wins: the scene that was fading in is dropped without ever being entered.
    EXPECT_EQ(startScene<Probe>()->entries, 1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(overtaken->isRunning());
    EXPECT_EQ(overtaken->entries, 0);
}

TEST(Director, InTheBackgroundOnlyPostedWorkRuns) {
    Probe* scene = startScene<Probe>();
    scene->runAction(moveBy(10, {600, 0}));
    bool hasRun = false;
    Director::get().setSuspended(true);
    Director::get().post([&] { hasRun = true; });
    stepFrames(5);
    EXPECT_TRUE(hasRun);
    EXPECT_EQ(scene->frames, 1);

    Director::get().setSuspended(false);
    // The action moves 60 units a second, so 1 unit is one frame's worth: a step of 5 seconds is
    // cut to a single frame.
    Director::get().step(5);
    EXPECT_NEAR(scene->getPositionX(), 1, 0.01) << "the time away must not be caught up";
}

TEST(Keyboard, ATapLastsAFrameRepeatsAreNoPressesAndLosingFocusReleases) {
    Probe* scene = startScene<Probe>();
    Keyboard& keyboard = Director::get().keyboard();
    keyboard.press(Key::Ok);
    // Released within the same frame, the key must still be seen as down, so its release is held
    // until the next one.
    keyboard.release(Key::Ok);
    stepFrames(2);
    for (int i = 0; i < 3; ++i) {
        // Up is never released in this loop, so only the first press counts.
        keyboard.press(Key::Up);
        stepFrames();
    }
    keyboard.releaseAll();
    stepFrames();
    EXPECT_THAT(scene->keys, ElementsAre("down@1", "up@2", "down@3", "up@6"));
}

} // namespace
