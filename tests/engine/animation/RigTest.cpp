/*
 * Plays one baked signpost as an armature and as a skeleton, each from its own file of the same
 * rig. The tests step whole frames, then compare boxes, frame numbers, the events and ends heard,
 * or the colours of single pixels. Positions follow from the node standing at (100, 100) with the
 * foot of the post on it.
 */
#include "engine/animation/Armature.h"
#include "engine/animation/Skeleton.h"
#include "support/Bakery.h"
#include "support/ScreenTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A red post of 20 x 100 on its origin, with an arm of 60 that reaches right from its top, behind it.
constexpr auto kSignpost = R"(
<rig out="post.ExportJson" also="post.json" origin="50,100" box="40,0,80,100">
  <part name="post"><rect x="40" width="20" height="100" fill="#f00"/></part>
  <for name="green yellow" color="#0f0 #ff0">
    <skin name="{{name}}">
      <part name="arm" parent="post" pivot="50,10" z="-1"><rect x="50" width="60" height="20" fill="{{color}}"/></part>
    </skin>
  </for>
  <animation name="raise" frames="10">arm rotate linear 0 -90</animation>
  <animation name="walk" frames="4">event 0 left
                                    event 2 right</animation>
  <animation name="away" frames="1">root x 200</animation>
  <animation name="dusk" frames="1" skin="yellow">root tint #808080
                                                  arm opacity .5</animation>
</rig>)";

struct RigTest : ScreenTest {
    Bakery bakery{kSignpost};
    std::vector<std::string> heard;

    ~RigTest() override { Armature::clearCache(); }

    Armature* addArmature() { return scene->addChild(make<Armature>("post.ExportJson"), {.at = {100, 100}}); }
    Skeleton* addSkeleton(float scale = 1) {
        auto* skeleton =
            scene->addChild(make<Skeleton>(Skeleton::load("post.json", "post.atlas", scale)), {.at = {100, 100}});
        skeleton->setEventListener([this](std::string_view name) { heard.emplace_back(name); });
        skeleton->setCompleteListener([this](std::string_view name) { heard.push_back("end " + std::string(name)); });
        return skeleton;
    }
};

TEST_F(RigTest, AnArmatureHasAFixedBoxAndHonoursItsAnchor) {
    Armature* armature = addArmature();
    const Node* child = armature->addChild(make<Node>());
    armature->play("away", true);
    stepFrames();
    // The baked box starts 10 left of the origin, hence 90, and ignores that "away" has moved the
    // root by 200. An anchor shifts the box instead: centred at scale 2 it starts at 100 - 160 / 2
    // = 20, and the origin, where children are placed, lies 10 * 2 further right at 40.
    EXPECT_EQ(armature->getBoundingBox(), Rect(90, 100, 80, 100));
    armature->setAnchorPoint(anchor::kBottomLeft);
    EXPECT_EQ(armature->getBoundingBox(), Rect(100, 100, 80, 100));
    armature->place({.anchor = anchor::kCentre, .scale = 2});
    EXPECT_EQ(armature->getBoundingBox(), Rect(20, 0, 160, 200));
    EXPECT_EQ(child->getWorldTransform().apply(Vec2{}), Vec2(40, 0));
}

TEST_F(RigTest, AnArmatureCompletesAfterExactlyItsFramesUnlessItLoops) {
    Armature* armature = addArmature();
    EXPECT_TRUE(armature->isComplete());
    armature->play(0, false);
    stepFrames(9);
    EXPECT_EQ(armature->getFrameIndex(), 9);
    EXPECT_FALSE(armature->isComplete());
    stepFrames();
    EXPECT_TRUE(armature->isComplete());

    armature->play("raise", true);
    // Ten frames make a round, so 6003 frames end at frame 3 without any drift.
    stepFrames(6003);
    EXPECT_EQ(armature->getFrameIndex(), 3);
    EXPECT_FALSE(armature->isComplete());
    armature->stop();
    stepFrames();
    EXPECT_EQ(armature->getFrameIndex(), 3);
    EXPECT_TRUE(armature->isComplete());
}

TEST_F(RigTest, PartsAreDrawnInOrderWhereTheirBonesPutThemEvenAfterTheCachesAreEmptied) {
    Armature* armature = addArmature();
    // The armature is already built at this point, so it has to draw without relying on what the
    // caches held.
    Armature::clearCache();
    textures::clear();
    draw();
    // Post and arm overlap here, and the arm's z of -1 puts it behind. The next point is on the
    // arm alone.
    EXPECT_THAT(at(105, 190), Shows(kRed));
    EXPECT_THAT(at(155, 190), Shows(kGreen));

    armature->play("raise", false);
    // Five frames more than the animation has: the arm stays raised, reaching from its pivot at
    // 190 up to 250.
    stepFrames(15);
    draw();
    EXPECT_THAT(at(155, 190), Shows(kBlack));
    EXPECT_THAT(at(100, 245), Shows(kGreen));

    armature->play("dusk", true);
    draw();
    EXPECT_THAT(at(100, 150), Shows(Color{128, 0, 0}));
    // The tint halves yellow to 128, and half opacity over black halves it again to 64.
    EXPECT_THAT(at(155, 190), Shows(Color{64, 64, 0}));
}

TEST_F(RigTest, ASkeletonTellsEventsAndEndsAndThenPlaysWhatIsQueued) {
    Skeleton* skeleton = addSkeleton();
    skeleton->setAnimation("away", false);
    skeleton->addAnimation("raise", false);
    skeleton->setAnimation("walk", false); // drops the queue
    skeleton->addAnimation("away", false);
    skeleton->addAnimation("walk", true);
    // One round of "walk", one of "away", another of "walk" and the first frame of its next round.
    // "raise" is never heard, and the replaced "away" tells no end.
    stepFrames(4 + 1 + 4 + 1);
    EXPECT_THAT(heard, ElementsAre("left", "right", "end walk", "end away", "left", "right", "end walk", "left"));
}

TEST_F(RigTest, AListenerMayStartAnotherAnimationAndRemoveTheSkeleton) {
    Skeleton* skeleton = addSkeleton();
    skeleton->setAnimation("away", true);
    skeleton->addAnimation("walk", true);
    // The listener replaces itself while it runs, and setAnimation drops the queued "walk". The
    // second one removes the skeleton before it reads `name`, so the name has to outlast the
    // removal.
    skeleton->setCompleteListener([&](std::string_view) {
        skeleton->setAnimation("raise", false);
        skeleton->setCompleteListener([&](std::string_view name) {
            skeleton->removeFromParent();
            heard.emplace_back(name);
        });
    });
    stepFrames(30);
    EXPECT_THAT(heard, ElementsAre("raise"));
}

TEST_F(RigTest, ASkeletonMixesScalesFlipsAndWearsSkins) {
    Skeleton* skeleton = addSkeleton(0.5f);
    skeleton->setAnchorPoint(anchor::kCentre);
    // Unlike an armature's, this box stays where the origin puts it whatever the anchor: 100 - 10
    // * 0.5 = 95.
    EXPECT_EQ(skeleton->getBoundingBox(), Rect(95, 100, 40, 50));

    skeleton->setMix("away", "walk", 0.1f);
    skeleton->setAnimation("away", true);
    skeleton->setAnimation("walk", true);
    skeleton->setSkin("yellow");
    // The mix takes 6 frames, so after 3 the root is halfway back from 200 * 0.5 = 100 to 0. The
    // post therefore stands at 150 and the yellow arm reaches from there to 180.
    stepFrames(3);
    draw();
    EXPECT_THAT(at(150, 120), Shows(kRed));
    EXPECT_THAT(at(175, 145), Shows(kYellow));

    // A slot that the skin lacks is refused. The borrowed arm then shows green although the yellow
    // skin is still worn.
    EXPECT_FALSE(skeleton->borrowSlot("green", "leg"));
    EXPECT_TRUE(skeleton->borrowSlot("green", "arm"));
    skeleton->setFlippedX(true);
    // By now the mix is over and the root is back at 100; flipped, the arm covers 70 to 100.
    stepFrames(4);
    draw();
    EXPECT_THAT(at(75, 145), Shows(kGreen));
}

} // namespace
