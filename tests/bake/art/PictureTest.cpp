/*
 * Bakes small bundles and checks the files that come out: pictures, rigs, fonts, digit strips and
 * property lists. Most tests write a bundle, read the result back and look at single pixels whose
 * colour follows from the geometry in the bundle. The rig test also draws sheets straight from the
 * catalog, and the font test changes the sources and bakes again.
 */
#include "bake/art/rig/Sheet.h"
#include "bake/core/Catalog.h"
#include "engine/core/Log.h"
#include "engine/formats/PropertyList.h"
#include "engine/text/Font.h"
#include "support/Bakery.h"
#include "support/ScreenTest.h"

using namespace engine;

namespace {

struct Baked : testing::Test, Bakery {
    Image picture(const std::string& resource) const { return Image::decode(read(resource)).value(); }

    /// The first and the last column that hold anything.
    static std::pair<int, int> inkedColumns(const Image& image) {
        // Starts beyond both ends, so that the first inked pixel replaces both values. An empty
        // image returns its width and -1.
        std::pair columns{image.width, -1};
        for (int i = 0; i < image.width * image.height; ++i) {
            if (image.pixels[i].a == 0) continue;
            columns = {std::min(columns.first, i % image.width), std::max(columns.second, i % image.width)};
        }
        return columns;
    }
};

TEST_F(Baked, PicturesComeAsPngJpegAndGreyTwin) {
    bakeBundle(R"x(<picture out="a.png" also="a.jpg" grey="off.png" size="40,20" viewBox="0 0 4 2">
        <rect width="2" height="2" fill="linear(90deg, #f00 40%, #0f0 60%)"/>
        <rect x="2" width="1" height="2" fill="#ff000080"/></picture>)x");
    // The view box of 4 by 2 fills 40 by 20 pixels, ten to a unit: the gradient covers columns 0
    // to 19, the half-transparent red 20 to 29, and the rest stays empty. Columns 2 and 18 lie
    // outside the 40% and 60% stops, where the colour is pure.
    EXPECT_THAT(picture("a.png").at(2, 10), Shows(kRed));
    EXPECT_THAT(picture("a.png").at(18, 10), Shows(kGreen));
    EXPECT_EQ(picture("a.png").at(25, 10), (Image::Pixel{255, 0, 0, 128})) << "not premultiplied";
    EXPECT_EQ(picture("a.png").at(35, 10).a, 0);
    // Pure red weighs about 0.3 in grey, and 0.3 x 255 is about 76.
    EXPECT_THAT(picture("off.png").at(2, 10), Shows(Color{76, 76, 76}));
    EXPECT_TRUE(read("a.jpg").starts_with("\xff\xd8"));
    EXPECT_EQ(picture("a.jpg").width, 40);
}

TEST_F(Baked, AGradientSpansATurnedShapeAsItDoesAnUprightOne) {
    bakeBundle(R"x(<for turn="0 45"><picture out="{{turn}}.png" size="200,100">
          <circle cx="50" cy="50" r="40" transform="rotate({{turn}} 50 50)" fill="radial(#f00, #ff000000)"/>
          <g transform="rotate({{turn}} 150 50)" fill="radial(#f00, #ff000000)"><circle cx="150" cy="50" r="40"/></g>
        </picture></for>)x");
    const Image upright = picture("0.png"), turned = picture("45.png");
    // The left circle is turned itself, the right one through its group, and both must fade like
    // the upright ones.
    for (const int x : {50, 70, 87, 170, 187}) EXPECT_NEAR(turned.at(x, 50).a, upright.at(x, 50).a, 3) << x;
    // Column 87 lies 37 pixels from the centre, so a radius of 40 leaves less than a tenth of the
    // opacity. A gradient stretched over the box of a turned square, with a radius of about 57,
    // would leave over 80.
    EXPECT_LT(turned.at(87, 50).a, 25);
}

TEST_F(Baked, FiltersReachBeyondShapesAndPlacedPicturesUncut) {
    bakeBundle(R"x(<picture out="tile.png" size="10"><rect width="10" height="10" fill="#f00"/></picture>
        <picture out="a.png" size="200,100">
          <place picture="tile.png" x="100" y="50" scale="8" filter="outline(#0f0, 5) shadow(30, 0, 0, #ff0)"/>
        </picture>)x");
    const Image image = picture("a.png");
    // The tile of 10 is scaled to 80 and centred on 100, so it covers columns 60 to 140, and the
    // outline adds 5 on either side. Column 57 is therefore outline and 52 is empty.
    EXPECT_THAT(image.at(62, 50), Shows(kRed));
    EXPECT_THAT(image.at(57, 50), Shows(kGreen));
    EXPECT_EQ(image.at(52, 50).a, 0);
    // The shadow is cast by the outlined picture: 140 + 5 + 30 reaches column 175, while the bare
    // tile's shadow would end at 170.
    EXPECT_THAT(image.at(172, 50), Shows(kYellow));
}

TEST_F(Baked, LabelsAreCentredWholeAndSqueezedToFit) {
    bakeBundle(R"(<for name="free fitted" fit="900 100"><picture out="{{name}}.png" size="400,40">
        <label x="200" y="20" size="20" fit="{{fit}}">国国国国国国国国国国国国国国国</label></picture></for>)");
    using testing::AllOf, testing::Ge, testing::Le, testing::Pair;
    // Fifteen characters of 20 make 300 pixels, which centred on 200 run from 50 to 350. A fit of
    // 900 leaves them alone; one of 100 squeezes them to 150 to 250.
    EXPECT_THAT(inkedColumns(picture("free.png")), Pair(AllOf(Ge(49), Le(53)), AllOf(Ge(346), Le(350))));
    EXPECT_THAT(inkedColumns(picture("fitted.png")), Pair(AllOf(Ge(149), Le(152)), AllOf(Ge(247), Le(250))));
}

TEST_F(Baked, ARigIsPosedInAPictureAndOnItsSheet) {
    bakeBundle(R"(<rig out="r.json" origin="5,5">
          <for name="red green" color="#f00 #0f0">
            <skin name="{{name}}"><part name="a"><rect width="10" height="10" fill="{{color}}"/></part></skin>
          </for>
          <animation name="go" frames="10">a move linear 0,0 40,20</animation>
        </rig>
        <picture out="a.png" size="100"><place rig="r.json" x="50" y="50" skin="green" animation="go" frame="5" flip="true"/></picture>)");
    // Frame 5 of 10 is halfway, a move of 20,10. The flip mirrors it to -20,10, so the square's
    // centre goes from 50,50 to 30,60 and leaves its old place empty.
    EXPECT_THAT(picture("a.png").at(30, 60), Shows(kGreen));
    EXPECT_EQ(picture("a.png").at(50, 50).a, 0);

    const bake::Catalog catalog(project, bake::sourceKinds());
    EXPECT_NE(drawSheet(catalog, "r.json", {}).png(), drawSheet(catalog, "r.json", {.skin = "green"}).png());
    // A picture has no sheet, so asking for one must throw.
    EXPECT_ANY_THROW(drawSheet(catalog, "a.png", {}));
}

TEST_F(Baked, AFontHoldsTheProjectsCharactersAndIsRedoneOnlyForNewOnes) {
    // The characters come from two places, a string in the code and a list of texts among the art.
    folder.write("src/Title.cpp", R"(show("晶灵");)");
    writeArt("texts.json", R"(["跑"])");
    bakeBundle(R"(<font out="a.fnt" size="20" stroke="#000" outline="2"/>)");
    const auto font = Font::bitmap("a.fnt");
    for (const char32_t character : std::u32string(U"晶灵跑A~ ")) ASSERT_TRUE(font->glyph(character));
    EXPECT_NEAR(font->glyph(U'晶')->advance, 21, 1);
    // The middle of the glyph's picture must fall on the middle of the line.
    EXPECT_NEAR(font->glyph(U'晶')->offset.y + font->glyph(U'晶')->source.height / 2, font->getLineHeight() / 2, 1.5);
    EXPECT_FALSE(font->glyph(U'酷'));
    EXPECT_EQ(takeFaults().size(), 1);

    // The same three characters in another order: the code now also holds the one from the texts,
    // but the set has not grown, so nothing is baked.
    folder.write("src/Title.cpp", R"(show("灵晶跑");)");
    EXPECT_EQ(run().baked, 0);
    folder.write("src/Title.cpp", R"(show("晶灵跑酷");)");
    EXPECT_EQ(run().baked, 1);
}

TEST_F(Baked, DigitsStayInsideTheirCells) {
    bakeBundle(R"(<digits out="n.png" cell="12,30" height="34" characters="8W" size="28" stroke="#000" outline="2"/>)");
    const Image image = picture("n.png");
    // Two cells of 12 make 24, and the given height of 34 goes before the cell's 30.
    ASSERT_EQ(std::pair(image.width, image.height), std::pair(24, 34));
    // Columns 11 and 12 are the last of the first cell and the first of the second. Two solid
    // pixels would add up to 510, so a sum under 300 keeps the wide W from running into its
    // neighbour.
    for (int y = 0; y < image.height; ++y) EXPECT_LT(image.at(11, y).a + image.at(12, y).a, 300) << y;
}

TEST_F(Baked, ListsKeepTheirTexts) {
    bakeBundle(R"(<plist out="a.plist"> tip = 1 &lt; 2 = 真\n好
        <integer key="edition">3</integer><true key="on"/></plist>)");
    const auto list = PropertyList::load("a.plist").value();
    // Only the first equals sign parts key from text, the spaces round the text go, and the
    // backslash and n of the raw string become a line break.
    EXPECT_EQ(list.text("tip"), "1 < 2 = 真\n好");
    EXPECT_EQ(list.integer("edition"), 3);
    EXPECT_EQ(list.integer("on"), 1);
}

} // namespace
