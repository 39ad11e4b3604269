/*
 * Computes the path of a move frame by frame and picks evenly spaced points on it, so that items
 * can be laid where the move passes. tracePath adds up rising, flying and falling frames from the
 * take-off at (0, 0), and spreadAlong then measures along the resulting line.
 */
#include "bake/levels/Moves.h"

#include "bake/core/Error.h"

#include <algorithm>
#include <cmath>

namespace bake::levels {
namespace {

constexpr double kGravity = 60.0 / 57;
constexpr double kFlightLift = 3;

struct MoveKind {
    std::string_view name;
    double startSpeed;
    double gravity = kGravity;
    int jumps = 1; ///< each further one starts at the top of the last
    bool flies = false;
};

constexpr MoveKind kMoves[] = {
    {"jump", 18}, {"double", 18, kGravity, 2}, {"fly", 18, kGravity, 2, true}, {"bounce", 13, 0.3}, {"stomp", 15},
    {"fall", 0},
};

} // namespace

std::vector<Point> tracePath(const Move& move) {
    const auto* kind = std::ranges::find(kMoves, move.name, &MoveKind::name);
    if (kind == std::end(kMoves)) fail("'{}' is no move", move.name);

    std::vector<Point> path{{}};
    const auto step = [&](double rise) { path.push_back({path.back().x + move.speed, path.back().y + rise}); };
    // A jump of 18 rises by about 16.9, then 15.9 and so on, for 17 frames and some 145 px in
    // total. The second jump of a double adds the same again.
    for (int jump = 0; jump < kind->jumps; ++jump)
        for (double rise = kind->startSpeed - kind->gravity; rise > 0; rise -= kind->gravity) step(rise);
    for (int frame = 0; kind->flies && frame < move.flightFrames; ++frame) step(kFlightLift - kind->gravity);

    // A fall has no rising frames and stays at 0, so it needs a landing below 0. Passing this
    // check also means at least one falling frame, hence a path of two points or more.
    if (path.back().y <= move.landing) fail("'{}' does not get above its landing", move.name);
    for (double fall = 0; path.back().y > move.landing; fall += kind->gravity) step(-fall);
    // The last frame may overshoot the landing.
    path.back().y = move.landing;
    return path;
}

std::vector<Point> spreadAlong(const std::vector<Point>& path, double spacing) {
    std::vector<double> covered{0};
    for (size_t i = 1; i < path.size(); ++i)
        covered.push_back(covered.back() + std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y));

    std::vector<Point> points;
    // A path of 100 px at spacing 30 gets 3 points, at about 16.7, 50 and 83.3 px.
    const int count = std::max(1, static_cast<int>(std::lround(covered.back() / spacing)));
    for (int n = 0; n < count; ++n) {
        const double distance = (n + 0.5) * covered.back() / count;
        // The distance lies strictly between 0 and the path's length, so i is at least 1 and
        // within the path. This needs a path longer than zero.
        const size_t i = std::ranges::lower_bound(covered, distance) - covered.begin();
        const double share = (distance - covered[i - 1]) / (covered[i] - covered[i - 1]);
        points.push_back({std::lerp(path[i - 1].x, path[i].x, share), std::lerp(path[i - 1].y, path[i].y, share)});
    }
    return points;
}

} // namespace bake::levels
