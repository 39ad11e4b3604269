/*
 * Bakes a small project again and again and checks what each run redoes, removes or reports.
 * writeArt and writeBundle only change sources, run brings the results up to date, and bakeBundle
 * does both in one call. Within a test each run builds on the files the last one left, so the
 * order of the steps matters.
 */
#include "support/Bakery.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Baker : testing::Test, Bakery {};

TEST_F(Baker, RedoesOnlyWhatAChangeReaches) {
    writeArt("_color.svg", "<svg><set color='#f00'/></svg>");
    writeArt("ui/dot.svg",
             "<svg width='4' height='4'><include src='_color.svg'/><circle r='2' fill='{{color}}'/></svg>");
    writeArt("grey.fsh", "void main() {}");
    writeBundle("<picture out='host.png' size='8'><place picture='ui/dot.png'/></picture>"
                "<picture out='other.png' size='8'/>");
    // The four are dot.png, the shader, host.png and other.png. The file with a leading underscore
    // is only included by others and makes no picture.
    EXPECT_EQ(run().baked, 4);
    EXPECT_EQ(read("grey.fsh"), "void main() {}");
    EXPECT_FALSE(has("_color.png"));
    EXPECT_EQ(run().baked, 0);

    writeArt("_color.svg", "<svg><!-- only a comment --><set color='#f00'/></svg>");
    // What counts is what the source says, not its bytes: a new comment redoes nothing.
    EXPECT_EQ(run().baked, 0);
    writeArt("_color.svg", "<svg><set color='#0000ff'/></svg>");
    // The colour reaches host.png through the include and the placed dot. Limited to the host, the
    // run redoes that one alone and leaves dot.png for the full run after it.
    EXPECT_EQ(run("host").baked, 1);
    EXPECT_EQ(run().baked, 1);

    // The sources are unchanged here; a missing result is reason enough to bake it again.
    remove(project.resources / "other.png");
    EXPECT_EQ(run().baked, 1);
}

TEST_F(Baker, RemovesWhatNoSourceMakesAnyMoreButNotWhileASourceIsBroken) {
    bakeBundle("<picture out='a.png' also='b.png' size='2'/><picture out='c.png' size='2'/>");
    // The broken bundle no longer names any picture, yet c.png must stay, since a source that
    // cannot be read does not show what it has dropped.
    writeBundle("<picture");
    EXPECT_EQ(run().faults.size(), 1);
    EXPECT_EQ(run().faults.size(), 1) << "an unchanged fault is still a fault";
    EXPECT_TRUE(has("c.png"));

    // b.png passes from a second output of one picture to a picture of its own, and must not be
    // removed along with a.png and c.png.
    bakeBundle("<picture out='b.png' size='2'/>");
    EXPECT_FALSE(has("a.png"));
    EXPECT_TRUE(has("b.png"));
    EXPECT_FALSE(has("c.png"));
}

TEST_F(Baker, AFaultySourceIsNamedWithTheReasonAndSparesTheOthers) {
    const auto picture = [](const std::string& svg) { return "<picture out='x.png' size='9'>" + svg + "</picture>"; };
    const auto rig = [](const std::string& body) { return "<rig out='x.json'><bone name='a'/>" + body + "</rig>"; };
    const auto motion = [&](const std::string& line) {
        return rig("<animation name='m' frames='9'>" + line + "</animation>");
    };
    // Each pair holds a bundle and a part of the reason it must be refused with. The helpers give
    // their outputs fixed names, which is how a picture that places x.png comes to lie inside
    // itself.
    const std::pair<std::string, std::string> cases[] = {
        {"<picture out='good.png' size='2'/>", "also made by"},
        {"<picture out='../x.png' size='2'/>", "outside the resource folder"},
        {"<picture out='x.png' size='0,5'/>", "cannot be 0 x 5"},
        {"<pitcure out='x.png'/>", "cannot hold"},
        {picture("<gem/>"), "<gem> is neither SVG nor a macro"},
        {picture("<place picture='x.png'/>"), "inside itself"},
        {picture("<place picture='y.png'/>"), "no source makes y.png"},
        {picture("<g filter='glow(#fff)'/>"), "needs 2 arguments"},
        {picture("<label size='9' colour='red'>a</label>"), "no attribute \"colour\""},
        {picture("<label size='9'>\xf0\x9f\x98\x80</label>"), "lacks a character"},
        {rig("<bone name='b' parent='c'/><bone name='c' parent='b'/>"), "its own child"},
        {rig("<circle r='3'/>"), "outside any part"},
        {motion("b x 1"), "no part \"b\""},
        {motion("a x 5:0 2:1"), "out of order"},
        {motion("a look happy"), "no look \"happy\""},
        {"<layout out='x.json'><image picture='y.png'/></layout>", "no source makes y.png"},
        {"<plist out='x.plist'>a = 1\na = 2</plist>", "used twice"},
    };
    writeArt("good.svg", "<svg width='2' height='2'/>");
    for (const auto& [source, reason] : cases) {
        // Emptied for each case, so that good.png can only come from the run under test.
        remove_all(project.resources);
        writeBundle(source);
        // Matches exactly one fault, so a source that sets off a second one fails as well.
        EXPECT_THAT(run().faults, ElementsAre(AllOf(HasSubstr("art/bundle.xml"), HasSubstr(reason)))) << source;
        EXPECT_TRUE(has("good.png"));
    }
}

} // namespace
