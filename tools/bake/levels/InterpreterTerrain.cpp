/*
 * Lays the terrain of a map. Ground and gaps go end to end: advance takes course.columns as the
 * left end of the next stretch and moves it on, while `height` carries over from one command to
 * the next. A ledge starts at the frame of its scope instead and leaves both alone. The commands
 * end by running their block with the new stretch as its frame.
 */
#include "bake/core/Error.h"
#include "bake/levels/Interpreter.h"

namespace bake::levels {
namespace {

constexpr int kLongestMap = 4000;

int takeLength(Arguments& arguments) {
    const int length = asWhole(arguments.require("length"));
    if (length < 1) fail("a length is at least 1");
    return length;
}

/// Adds a stretch to a list, as part of the last one where it continues that.
void join(std::vector<Stretch>& stretches, const Stretch& next) {
    // Ground of 10 columns followed by 5 more at the same height becomes one stretch of 15, so the
    // rules on length judge the whole. It keeps the `where` of its first part.
    if (!stretches.empty() && stretches.back().end() == next.column && stretches.back().top == next.top)
        stretches.back().length += next.length;
    else
        stretches.push_back(next);
}

} // namespace

Interpreter::Frame Interpreter::frameOf(const Stretch& stretch) {
    return {{1.0 * stretch.column * kTileWidth, 1.0 * stretch.top * kTileHeight}, 1.0 * stretch.length};
}

Stretch Interpreter::advance(Call& call) {
    if (course.grid.rows == 0) fail("'use' a theme before laying terrain");
    const Stretch stretch{course.columns, takeLength(call.arguments), course.grid.base + height, site};
    course.columns = stretch.end();
    if (course.columns > kLongestMap) fail("the map is longer than {} columns", kLongestMap);
    return stretch;
}

void Interpreter::ground(Call& call) {
    // Must be set before advance, which reads it for the top of the stretch.
    height = asWhole(call.arguments.option("height", height));
    if (height < 0 || height > course.grid.highest)
        fail("this theme's ground lies at heights 0 to {}", course.grid.highest);
    const Stretch stretch = advance(call);
    join(course.grounds, stretch);
    // The frame is that of the new stretch, not of the joined one, so positions in the block count
    // from this command's own start.
    runUnder(call, frameOf(stretch));
}

void Interpreter::gap(Call& call) {
    const Stretch stretch = advance(call);
    join(course.gaps, stretch);
    runUnder(call, frameOf(stretch));
}

void Interpreter::footing(Call& call) {
    const Point origin = frameOf(call.scope).origin;
    const Stretch ledge{asWhole(origin.x / kTileWidth), takeLength(call.arguments), asWhole(origin.y / kTileHeight),
                        site};
    // Whether the ledge stays within the map's columns is left to checkLengths, as the map may
    // still grow.
    if (ledge.top <= course.grid.deadly || ledge.top > course.grid.rows)
        fail("the ledge lies in the deadly ground or above the map");
    course.ledges.push_back(ledge);
    runUnder(call, frameOf(ledge));
}

} // namespace bake::levels
