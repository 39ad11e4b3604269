/*
 * Draws small scenes and reads single pixels back to check order, opacity, sprite effects,
 * clipping, timers, text, batching, fades and shader fallback. Tests build nodes under the
 * fixture's scene, call draw() and compare at(x, y) with an expected colour. Coordinates start at
 * the bottom-left corner with y upward, and what nothing covers is black.
 */
#include "engine/core/Log.h"
#include "engine/scene/Build.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr Color kBlue{0, 0, 255};

struct Drawing : ScreenTest {
    TempFolder folder;

    /// A picture of 100 x 100: red, but for a clear top-right quarter and a green top-left one.
    std::string quarters() const {
        // Pixels run row by row from the top, so the first 50 * 100 are the upper half. The rest
        // stays red.
        Image image{100, 100, std::vector<Image::Pixel>(100 * 100, {255, 0, 0, 255})};
        for (int i = 0; i < 50 * 100; ++i)
            image.pixels[i] = i % 100 < 50 ? Image::Pixel{0, 255, 0, 255} : Image::Pixel{};
        const std::string path = folder.path / "quarters.png";
        EXPECT_TRUE(image.savePng(path));
        return path;
    }

    // Layers are placed by their bottom-left corner, so a square at x = 100 covers 100 to 200.
    static ColorLayer* addSquare(Node* parent, Color color, const Placement& placement) {
        return parent->addChild(make<ColorLayer>(color, kOpaque, Size{100, 100}), placement);
    }
};

TEST_F(Drawing, ChildrenGoByZThenArrivalAndNegativeZIsBehindTheParent) {
    Node* parent = addSquare(scene, kWhite, {.at = {100, 100}});
    Node* top = addSquare(parent, kRed, {.at = {80, 0}, .z = 2});
    addSquare(parent, kGreen, {.at = {60, 0}, .z = 1});
    addSquare(parent, kYellow, {.at = {70, 0}, .z = 1});
    addSquare(parent, kBlue, {.at = {-50, 0}, .z = -1});
    draw();
    // The children start at 50, 160, 170 and 180 on the screen, and the parent at 100. Each sample
    // lies just inside the next square where it overlaps its neighbours; at 125 blue lies under
    // white.
    const std::pair<int, Color> expected[] = {{75, kBlue}, {125, kWhite}, {165, kGreen}, {175, kYellow}, {185, kRed}};
    for (const auto& [x, color] : expected) EXPECT_THAT(at(x, 150), Shows(color)) << x;

    // Falling from z 2 to 0 puts red below both squares with z 1, and yellow is the later of those
    // two.
    top->setZOrder(0);
    draw();
    EXPECT_THAT(at(185, 150), Shows(kYellow));
}

TEST_F(Drawing, OpacityCascadesOnlyWhereSwitchedOn) {
    addSquare(addNode(scene, {.opacity = 128}), kRed, {.at = {0, 0}});
    addSquare(addNode(scene, {.opacity = 128, .cascade = true}), kRed, {.at = {200, 0}});
    draw();
    EXPECT_THAT(at(50, 50), Shows(kRed));
    // Opacity 128 of 255 over black turns red 255 into 128.
    EXPECT_THAT(at(250, 50), Shows(Color{128, 0, 0}));
}

TEST_F(Drawing, SpritesFlipCropBlendAndTurnGrey) {
    addColorLayer(scene, {0, 0, 200});
    // Sprites are placed by their centre, so slot n covers x from 100n to 100n + 100.
    const auto add = [&](int slot) { return addSprite(scene, quarters(), {.at = {50 + 100 * slot, 50}}); };
    add(0)->setFlippedX(true);
    add(1)->setFlippedY(true);
    add(2)->setTextureRect({0, 0, 50, 50});
    add(3)->setBlend(Blend::Additive);
    add(4)->setBlend(Blend::Multiply);
    add(5)->setShader(Shader::load("gray.vsh", "gray.fsh"));
    // Emptying the cache makes slot 6 load the same file anew in the 16-bit format, while the
    // earlier sprites keep their texture.
    textures::clear();
    textures::setDefaultFormat(PixelFormat::Rgba4444);
    add(6)->setColor({128, 255, 255});
    textures::clear(); // never takes a picture from a node
    draw();

    EXPECT_THAT(at(75, 75), Shows(kGreen));
    EXPECT_THAT(at(125, 25), Shows(kGreen));
    // The cropped 50 x 50 part is centred on (250, 50) and reaches from 225 to 275. Texture
    // rectangles count from the top, so it shows the green quarter.
    EXPECT_THAT(at(270, 30), Shows(kGreen));
    // Adding red to the backdrop gives (255, 0, 200); multiplying them, in the next slot, leaves
    // nothing.
    EXPECT_THAT(at(325, 25), Shows(Color{255, 0, 200}));
    EXPECT_THAT(at(425, 25), Shows(kBlack));
    // Grey is the weighted brightness of red, 0.299 * 255 = 76.
    EXPECT_THAT(at(525, 25), Shows(Color{76, 76, 76}));
    EXPECT_THAT(at(625, 25), Shows(Color{128, 0, 0}));
    // The clear quarter must leave the backdrop alone under additive, multiply, grey and tinted
    // drawing alike.
    for (const int x : {375, 475, 575, 675}) EXPECT_THAT(at(x, 75), Shows(Color{0, 0, 200})) << x;
}

TEST_F(Drawing, ClipsInvertFollowAlphaAndNest) {
    const auto shape = make<DrawNode>();
    // On the screen this shape covers x from 100 to 160, and the picture covers 100 to 200 both
    // ways.
    shape->fillRect({0, 0, 60, 100}, kBlack);
    auto* outer = scene->addChild(make<ClippingNode>(shape), {.at = {100, 100}});
    const auto picture = make<Sprite>(quarters());
    picture->setPosition(50, 50);
    auto* inner = outer->addChild(make<ClippingNode>(picture));
    // Inverted, the inner clip passes only the picture's clear quarter, x and y from 150 to 200.
    // Together with the shape that leaves x from 150 to 160.
    inner->setInverted(true);
    inner->setAlphaThreshold(0.05f);
    addColorLayer(inner, kBlue);
    // Covers x from 10 to 110, of which the outer clip leaves 100 to 110.
    addSquare(outer, kYellow, {.at = {-90, 0}});
    addSquare(scene, kWhite, {.at = {400, 100}});
    draw();

    EXPECT_THAT(at(155, 175), Shows(kBlue)) << "inside the shape, where the picture is clear";
    EXPECT_THAT(at(175, 175), Shows(kBlack)) << "outside the shape";
    EXPECT_THAT(at(125, 175), Shows(kBlack)) << "where the picture is opaque";
    EXPECT_THAT(at(105, 150), Shows(kYellow)) << "after the inner clip only the outer one holds";
    EXPECT_THAT(at(95, 150), Shows(kBlack));
    EXPECT_THAT(at(450, 150), Shows(kWhite));
}

TEST_F(Drawing, TimersShowTheirShare) {
    using enum ProgressTimer::Kind;
    // 62.5 percent is 225 degrees clockwise from the top, which ends at the bottom-left diagonal.
    // The point (40, 10) lies at about 194 degrees and shows; (10, 40) lies at about 256 and does
    // not.
    addProgress(scene, quarters(), Radial, {.at = {50, 50}})->setPercentage(62.5f);
    // A quarter turn anticlockwise from the top fills only the top-left quarter.
    addProgress(scene, quarters(), RadialReversed, {.at = {150, 50}})->setPercentage(25);
    // 30 of 100 pixels fill x from 200 to 230.
    addProgress(scene, quarters(), Bar, {.at = {250, 50}})->setPercentage(30);
    draw();
    const std::tuple<int, int, Color> expected[] = {{97, 3, kRed},    {40, 10, kRed},    {10, 40, kBlack},
                                                    {25, 75, kBlack}, {103, 97, kGreen}, {125, 25, kBlack},
                                                    {225, 25, kRed},  {235, 25, kBlack}};
    for (const auto& [x, y, color] : expected) EXPECT_THAT(at(x, y), Shows(color)) << x << ", " << y;
}

TEST_F(Drawing, ChineseTextHasItsStrokesInBothKindsOfFont) {
    for (const auto& font : {Font::trueType("fonts/arial.ttf", 30), Font::bitmap("fonts/wb30.fnt")}) {
        scene->removeAllChildren();
        const Rect box = addLabel(scene, font, "一个", {.at = kScreenCentre})->getBoundingBox();
        draw();
        // Counts the pixel rows with a bright pixel in one half of the label. The margin of 4 on
        // each side keeps the neighbouring character out.
        const auto rowsWithInk = [&](float left) {
            int rows = 0;
            for (int y = box.bottom(); y < box.top(); ++y)
                for (int x = left + 4; x < left + box.width / 2 - 4; ++x)
                    if (at(x, y).r > 160) {
                        ++rows;
                        break;
                    }
            return rows;
        };
        EXPECT_THAT(rowsWithInk(box.left()), testing::AllOf(testing::Ge(1), testing::Le(7))) << "one level stroke";
        // The second character has a tall upright stroke, so lost strokes would show as too few
        // rows.
        EXPECT_GE(rowsWithInk(box.centre().x), 22);
    }
}

TEST_F(Drawing, SpritesOfOneTextureShareACallAndThoseOffScreenAreSkipped) {
    for (int i = 0; i < 100; ++i) addSprite(scene, quarters(), {.at = {i * 100, 300}});
    draw();
    EXPECT_EQ(renderer.getStatistics().drawCalls, 1);
    // Sprite i spans 100i - 50 to 100i + 50. On a screen 1280 wide, i from 0 to 13 are at least
    // partly visible.
    EXPECT_EQ(renderer.getStatistics().quads, 14);
}

TEST_F(Drawing, AFadeShowsTheOldSceneThenTheNewThroughBlack) {
    addColorLayer(scene, kRed);
    Director::get().replaceScene(make<ColorLayer>(kBlue), 1);
    // At 60 frames a second this lands about midway through the first half second, in which the
    // old scene darkens. Thirty more frames reach the same point of the new scene's brightening.
    stepFrames(16);
    draw();
    EXPECT_THAT(at(5, 5), Shows(Color{128, 0, 0}));
    stepFrames(30);
    draw();
    EXPECT_THAT(at(5, 5), Shows(Color{0, 0, 128}));
}

TEST_F(Drawing, ABrokenShaderIsAFaultAndTheSpriteIsDrawnPlain) {
    // The vertex shader is sound, so the fault must name the fragment file.
    addSprite(scene, quarters(), {.at = {50, 50}})
        ->setShader(Shader::load("gray.vsh", folder.write("bad.fsh", "void").string()));
    draw();
    EXPECT_THAT(at(25, 25), Shows(kRed));
    EXPECT_THAT(takeFaults(), testing::ElementsAre(testing::HasSubstr("bad.fsh")));
}

} // namespace
