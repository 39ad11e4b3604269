/*
 * Checks a laid course against what the game can play fairly. checkRules runs the checks in turn;
 * they read the course, share no state, and the first rule that fails throws a LevelError with the
 * source line to blame. The course must have a kind and at least one stretch of ground, as
 * checkEnds reads both without asking.
 */
#include "bake/levels/Rules.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake::levels {
namespace {

/// How far a revive looks for ground ahead, and how far above the place of death, less one frame's fall.
constexpr double kReviveReach = 800;
constexpr double kReviveRise = 500 - 32;
/// In endless mode it falls back on a platform this far ahead.
constexpr double kPlatformReach = 1280;
/// The themes' end caps need this many columns, and their water this many.
constexpr int kShortestFooting = 3;
constexpr int kShortestGap = 2;
/// Columns that a crab walks before it meets her.
constexpr int kLongestWalk = 4;
constexpr int kStarAward = 101;
constexpr int kCoinsPerPeriod = 80;
/// The clock loses 16 ms a frame.
constexpr double kFramesPerClockSecond = 1000.0 / 16;
/// A timed level must forgive missed coins.
constexpr double kShareOfCoinsTaken = 0.7;
constexpr double kShortestStory = 45;
constexpr double kLongestStory = 180;

// Callers often pass text formatted on the spot. It lives until the call ends, and LevelError
// copies it into its message.
void require(bool holds, const Where& where, std::string_view rule) {
    if (!holds) throw LevelError(where, rule);
}

// Sorted by left end for the sweep in checkReviveGround. The sort is stable, so ground comes
// before a ledge that starts at the same column.
std::vector<Stretch> footings(const Course& course) {
    std::vector<Stretch> all = course.grounds;
    all.insert(all.end(), course.ledges.begin(), course.ledges.end());
    std::ranges::stable_sort(all, {}, &Stretch::column);
    return all;
}

void checkEnds(const Course& course) {
    const MapKind& kind = *course.kind;
    const Stretch& first = course.grounds.front();
    const Stretch& last = course.grounds.back();
    // Stretches of ground are already joined, so the opening may be laid by several commands as
    // long as the height stays the same.
    require(first.column == 0 && first.top == course.grid.base && first.length >= kind.opening, first.where,
            fmt::format("the map must open with {} columns of ground at height 0", kind.opening));
    require(last.end() == course.columns && last.length >= kind.closing, last.where,
            fmt::format("the map must close with {} columns of level ground", kind.closing));
    // As a map must also open at height 0, chunks can follow each other without a step.
    require(!kind.isChunk || last.top == course.grid.base, last.where, "a chunk must close at height 0");
    require(kind.stars == 0 || (course.seconds() >= kShortestStory && course.seconds() <= kLongestStory), course.header,
            fmt::format("a level lasts {} to {} seconds, not {:.0f}", kShortestStory, kLongestStory, course.seconds()));
}

void checkLengths(const Course& course) {
    for (const Stretch& footing : footings(course)) {
        require(footing.length >= kShortestFooting, footing.where,
                fmt::format("ground and ledges are at least {} columns long", kShortestFooting));
        // This concerns ledges, which take their place from a scope; ground extends the map as it
        // is laid.
        require(footing.column >= 0 && footing.end() <= course.columns, footing.where,
                "the ledge lies outside the map");
    }
    for (const Stretch& gap : course.gaps)
        require(gap.length >= kShortestGap, gap.where, fmt::format("a gap is at least {} columns wide", kShortestGap));
}

// Sweeps from left to right, with `reached` as the furthest x that offers a revive so far. If
// footing ends at 3000 px and the next low one starts at 3900, the distance of 900 breaks the
// limit of 800. In a chunk, a carrying platform at 3200 moves `reached` there and leaves 700,
// which passes.
void checkReviveGround(const Course& course) {
    const auto platforms = course.select([&](const Placement& p) { return course.layers.at(p.layer).is("carries"); });
    double reached = 0;
    for (const Stretch& footing : footings(course)) {
        // Footing more than 468 px above the deadly ground is out of a revive's reach, so it
        // neither closes a distance nor is measured.
        if ((footing.top - course.grid.deadly) * kTileHeight > kReviveRise) continue;
        const double left = footing.column * kTileWidth;
        for (const Placement& platform : platforms)
            if (platform.position.x < left && platform.position.x - reached <= kPlatformReach && course.kind->isChunk)
                reached = std::max(reached, platform.position.x);
        require(left - reached <= kReviveReach, footing.where,
                fmt::format("a revive finds no ground or low ledge in the {} px before this", left - reached));
        // A ledge may end before the ground under it does, so the maximum keeps `reached` from
        // moving back.
        reached = std::max(reached, 1.0 * footing.end() * kTileWidth);
    }
}

void checkPlacements(const Course& course) {
    const std::vector<Stretch> all = footings(course);
    for (const Placement& placement : course.placements) {
        const Layer& layer = course.layers.at(placement.layer);
        // May be a fraction, as pieces outside the tile layers sit on any whole pixel.
        const double column = placement.position.x / kTileWidth;
        const auto check = [&](bool holds, std::string_view fault) {
            require(holds, placement.where, fmt::format("{} {}", placement.layer, fault));
        };
        const int walk = layer.is("walks") ? kLongestWalk : 0;
        const auto carries = [&](const Stretch& footing) {
            // On footing from column 10 to an end of 20, a piece may stand from column 10 up to,
            // but not at, 19; a walker needs its 4 columns on the same footing and starts from 14.
            // Heights are compared exactly, so a piece even one pixel off the ground does not
            // stand on it.
            return footing.top * kTileHeight == placement.position.y && column - walk >= footing.column &&
                   column + 1 < footing.end();
        };
        check(column >= 0 && column < course.columns, "lies outside the map");
        check(!layer.is("story_only") || !course.kind->isChunk, "ignores a chunk's origin: keep it out of chunks");
        check(!layer.is("stands") || std::ranges::any_of(all, carries),
              walk ? "needs ground under it and for 4 columns before it" : "has no ground under it");
        // In a story, whose opening is 40 columns, a hazard may stand at column 40 but not at
        // 39.9.
        check(!layer.is("hazard") || (column >= course.kind->opening && column < course.columns - course.kind->closing),
              "stands in the plain ground that opens or closes the map");
    }
}

void checkStars(const Course& course) {
    const auto isDropped = [](const Placement& placement) {
        const auto award = placement.properties.find("awardType");
        return award != placement.properties.end() && award->second == kStarAward;
    };
    // A star is either a piece of its own or the award of another placement. Both count toward the
    // number that the kind demands exactly.
    const auto stars = course.select([&](const Placement& p) { return p.layer == "obj_award" || isDropped(p); });
    require(std::ssize(stars) == course.kind->stars, course.header,
            fmt::format("the map has {} stars and must have {}", stars.size(), course.kind->stars));
    // A placed star is always star 0, and an enemy drops star 0 until that is taken.
    if (stars.size() == 2)
        require(!isDropped(stars[0]) || isDropped(stars[1]), stars[0].where,
                "a dropped star must follow the placed one");
}

void checkClock(const Course& course) {
    if (course.clockSeconds == 0) return;
    constexpr double kStartX = 640 + 300;
    // The pixels she runs on one full clock: 60 s are 3750 frames, times the speed.
    const double period = course.clockSeconds * kFramesPerClockSecond * course.speed;
    double timeUpX = kStartX + period;
    double taken = 0;
    Where last = course.header;
    for (const Placement& coin : course.placementsOf("obj_coin")) {
        // The clock is empty before she gets to this coin. Stopping here relies on the coins
        // coming in order from left to right.
        if (coin.position.x > timeUpX) break;
        last = coin.where;
        // At 0.7 a coin, the 115th brings the sum to 80.5 and buys one more period; the reset
        // drops the surplus.
        taken += kShareOfCoinsTaken;
        if (taken < kCoinsPerPeriod) continue;
        taken = 0;
        timeUpX += period;
    }
    // `last` is the last coin within reach, so the fault points to where the coins ran short, or
    // to the header if none was reached.
    require(timeUpX >= course.columns * kTileWidth, last,
            fmt::format("the clock runs out at column {:.0f} for a player who takes {:.0f} % of the coins",
                        timeUpX / kTileWidth, kShareOfCoinsTaken * 100));
}

void checkNeeds(const Course& course) {
    for (const Need& need : course.needs)
        require(course.count(need.layer) >= need.count, need.where,
                fmt::format("the map has {} of {} and needs {}", course.count(need.layer), need.layer, need.count));
}

} // namespace

void checkRules(const Course& course) {
    // The order decides which fault is reported for a level that has several.
    for (const auto check :
         {checkEnds, checkLengths, checkReviveGround, checkPlacements, checkStars, checkClock, checkNeeds})
        check(course);
}

} // namespace bake::levels
