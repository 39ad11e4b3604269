/*
 * Checks how lines of motion text become keyed tracks, and how boxes of many sizes are packed onto
 * pages. The motion tests compile a small document through lastTrack and sample the track it
 * returns. The packing test compares each slot with its page and with the other slots.
 */
#include "bake/art/motion/Motions.h"
#include "bake/art/picture/Packing.h"

#include <gmock/gmock.h>

using engine::Channel;

namespace {

/// The last track of an animation of 40 frames over parts a1 and a2.
engine::Track lastTrack(const std::string& lines) {
    pugi::xml_document document;
    document.load_string(("<animation name='first' frames='40'>a1 x 99</animation>"
                          "<animation name='m' like='first'>" +
                          lines + "</animation>")
                             .c_str());
    // The unit scales positions and turns y over: the inherited x of 99 reads as 198, and a move
    // to y 4 ends at -8.
    const bake::Cast cast{.members = {{.name = "a1", .looks = {"in", "out"}}, {.name = "a2"}}, .unit = {2, -2}};
    return bake::compileMotions(document, cast).back().tracks.back();
}

TEST(Motion, LinesBecomeKeys) {
    struct Case {
        std::string lines;
        std::array<float, 5> everyTenthFrame;
    };
    // Values share the 40 frames: three angles fall on frames 0, 20 and 40, while four looks hold
    // 10 frames each and read as an index, or -1 for none. With a*, the last track is a2's, a
    // quarter of a wave ahead, so it starts at 5 + 10 = 15.
    const Case cases[] = {
        {"", {198, 198, 198, 198, 198}},
        {"a1 x 1 // replaces the inherited line\n ghost? x 5", {2, 2, 2, 2, 2}},
        {"a1 move linear 0,0 0,4", {0, -2, -4, -6, -8}},
        {"a1 rotate 0 80 0", {0, 40, 80, 40, 0}},
        {"a1 rotate 10:8 in 75%:24 step 40:0", {8, 8, 12, 24, 0}},
        {"a1 rotate linear 0 10 cycles=2", {0, 5, 0, 5, 10}},
        {"a1 rotate spin -2", {0, -180, -360, -540, -720}},
        {"a1 scalex wave .5", {1, 1.5, 1, .5, 1}},
        {"a* rotate wave 10 around=5 stagger=.25", {15, 5, -5, 5, 15}},
        {"a1 tint linear #fff #ff0", {1, .75, .5, .25, 0}},
        {"a1 look in out none out", {0, 1, -1, 1, 1}},
    };
    for (const auto& [lines, expected] : cases) {
        const engine::Track track = lastTrack(lines);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(track.valueAt(10.0f * i), expected[i], .05) << lines << " at " << 10 * i;
    }
    EXPECT_EQ(lastTrack("a1 rotate spin 1").keys.size(), 2) << "a straight line needs no more";
}

TEST(Motion, EveryEasingLeavesItsStartAndLandsOnItsEnd) {
    for (const std::string easing : {"smooth", "linear", "in", "out", "back", "bounce"}) {
        const engine::Track track = lastTrack("a1 rotate " + easing + " 0 100");
        // The bounds are loose because the easings differ near their ends; linear is at 2.5 after
        // one of 40 frames.
        EXPECT_NEAR(track.valueAt(1), 0, 12) << easing;
        EXPECT_NEAR(track.valueAt(39), 100, 6) << easing;
    }
}

TEST(Packing, SpillsOntoMorePagesWithoutOverlap) {
    std::vector<bake::Pair> sizes;
    for (int i = 0; i < 60; ++i) sizes.push_back({100.0 + i * 37 % 600, 100.0 + i * 91 % 500});
    const bake::Packing packing(sizes);
    EXPECT_GT(packing.pageSizes.size(), 1);
    for (const auto& slot : packing.slots) {
        EXPECT_LE(slot.box.right(), std::min(2048.0, packing.pageSizes[slot.page].x));
        EXPECT_LE(slot.box.bottom(), std::min(2048.0, packing.pageSizes[slot.page].y));
        const auto touches = [&](const auto& other) {
            // Two boxes meet along an axis when their union is no longer than both lengths
            // together. Boxes 100 wide at x 0 and 100 have a union of 200, so even a shared edge
            // counts.
            const bake::Box both = slot.box.united(other.box);
            return slot.page == other.page && both.width <= slot.box.width + other.box.width &&
                   both.height <= slot.box.height + other.box.height;
        };
        // The one match is the slot itself.
        EXPECT_EQ(std::ranges::count_if(packing.slots, touches), 1);
    }
}

} // namespace
