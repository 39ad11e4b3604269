/*
 * Turns the placing commands of the level language into entries of course.placements. Arcs,
 * drawings, covers and scatterings work out positions and hand an item's name with a frame at each
 * of them to runItem, while put writes the entry itself at the origin of its scope. Positions are
 * pixels with y growing upward. The tests for crowding and for nearby hazards see just what has
 * been placed so far, so the order of commands decides which of two rivals stays.
 */
#include "bake/core/Error.h"
#include "bake/levels/Interpreter.h"
#include "bake/levels/Moves.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace bake::levels {
namespace {

/// Room kept between shy decoration and a hazard; a crab walks some 300 px from where it is put.
constexpr double kClearBefore = 3 * kTileWidth;
constexpr double kClearBehind = 6 * kTileWidth;

/// The distance between the items of an arc or a drawing, given in columns.
double takeSpacing(Arguments& arguments, double fallback) {
    // The lower bound keeps the result above zero, as spreadAlong divides by it.
    const double step = arguments.option("step", fallback);
    if (step < 0.25) fail("a step is at least 0.25");
    return step * kTileWidth;
}

// Looks for a placement of a counted layer less than 42 px away in a straight line; one at exactly
// 42 px does not crowd. The traits of the new piece's own layer are put's concern.
bool isCrowded(const Course& course, const Placement& next) {
    constexpr double kClosest = 42;
    return std::ranges::any_of(course.placements, [&](const Placement& other) {
        const Point apart{other.position.x - next.position.x, other.position.y - next.position.y};
        return std::hypot(apart.x, apart.y) < kClosest && course.layers.at(other.layer).is("counted");
    });
}

std::string takeItem(Arguments& arguments) {
    return asWord(arguments.take("item").value_or("coin"));
}

} // namespace

void Interpreter::put(Call& call) {
    Placement placement{asWord(call.arguments.require("layer")), frameOf(call.scope).origin, {}, site};
    const auto layer = course.layers.find(placement.layer);
    if (layer == course.layers.end()) fail("no layer is called '{}'", placement.layer);

    for (const auto& [property, value] : call.arguments.takeAllNamed()) {
        const auto* word = std::get_if<std::string>(&value);
        placement.properties[property] = asWhole(word ? evaluate(*word, words[property]) : value);
    }

    auto& [x, y] = placement.position;
    const bool isTile = layer->second.type == Layer::Type::Tiles;
    // Tiles snap to the nearest cell and other pieces to whole pixels. This comes before the tests
    // below, so that they judge the place where the piece will really lie.
    x = isTile ? std::round(x / kTileWidth) * kTileWidth : std::round(x);
    y = isTile ? std::round(y / kTileHeight) * kTileHeight : std::round(y);
    if (y < 0 || y >= course.grid.rows * kTileHeight) fail("{} lies above or below the map", placement.layer);
    // A theme need not mind the map's ends.
    if (isDressing && (x < 0 || x >= course.columns * kTileWidth)) return;
    // A crowded piece is dropped without a fault, so where two arcs of spaced items cross, the one
    // laid first stays whole.
    if (layer->second.is("spaced") && isCrowded(course, placement)) return;
    course.placements.push_back(std::move(placement));
}

void Interpreter::arc(Call& call) {
    Arguments& arguments = call.arguments;
    const std::vector<Point> path = tracePath({.name = asWord(arguments.require("move")),
                                               .speed = course.speed,
                                               .landing = arguments.option("land", 0) * kTileHeight,
                                               .flightFrames = asWhole(arguments.option("frames", 60))});
    const std::string item = takeItem(arguments);
    const std::string crown = asWord(arguments.takeNamed("crown").value_or(item));
    const Point origin = frameOf(call.scope).origin;
    // The path starts at x 0, so its last x is the arc's length: align=0 starts the arc at the
    // origin, 0.5 centres it there and 1 ends it there.
    const double left = origin.x - arguments.option("align", 0) * path.back().x;

    const std::vector<Point> points = spreadAlong(path, takeSpacing(arguments, 0.95));
    // Points into `points`, so that the loop can tell the crown by its address; among equal
    // heights the first wins. spreadAlong gives at least one point, so the pointer is valid.
    const Point* highest = &*std::ranges::max_element(points, {}, &Point::y);
    for (const Point& point : points) runItem(&point == highest ? crown : item, {{left + point.x, origin.y + point.y}});
}

void Interpreter::dots(Call& call) {
    const std::string item = asWord(call.arguments.takeNamed("item").value_or("coin"));
    const double spacing = takeSpacing(call.arguments, 0.8);
    const Point origin = frameOf(call.scope).origin;
    const std::vector<Statement>& rows = call.statement.block;
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::string& marks = rows[row].command;
        // The last row lies on the origin and the earlier ones above it: of three rows, the first
        // is raised by two spacings.
        const double y = origin.y + spacing * static_cast<double>(rows.size() - 1 - row);
        for (size_t column = 0; column < marks.size(); ++column)
            if (marks[column] != '.') runItem(item, {{origin.x + spacing * static_cast<double>(column), y}});
    }
}

// For length 7 and width 3 the loop visits columns 0, 3 and 6, and the pieces go to 0, 3 and 4. A
// width below 1 must be refused, as the loop would not advance.
void Interpreter::cover(Call& call) {
    const std::string item = asWord(call.arguments.require("item"));
    const int length = asWhole(call.arguments.require("length"));
    const int width = asWhole(call.arguments.require("width"));
    if (width < 1) fail("a width is at least 1");
    // A stretch shorter than one piece stays bare; going on would put the piece left of the
    // origin.
    if (length < width) return;

    const Point origin = frameOf(call.scope).origin;
    // The last piece is pulled back over its neighbour, so that it ends where the stretch does.
    for (int column = 0; column < length; column += width)
        runItem(item, {{origin.x + std::min(column, length - width) * kTileWidth, origin.y}});
}

void Interpreter::scatter(Call& call) {
    Arguments& arguments = call.arguments;
    const std::deque<Value> items = arguments.takeAllUnnamed();
    const int every = asWhole(arguments.require("every"));
    const int width = asWhole(arguments.option("width", 1));
    const int rise = asWhole(arguments.option("rise", 0));
    const bool isShy = arguments.option("shy", 0) != 0;
    // These bounds keep the draws below from dividing by zero. A width of at least 1 also makes
    // the loop advance for every=1, where the random step is 0.
    if (items.empty() || every < 1 || width < 1 || rise < 0) fail("nothing can be scattered so");

    // Seeded by the place, so that a change in one stretch leaves the scenery before it as it was.
    const Point origin = frameOf(call.scope).origin;
    const double span = arguments.option("over", frameOf(call.scope).span);
    const std::string place = fmt::format("{} {} {}", asWord(items.front()), origin.x, span);
    std::seed_seq seed(place.begin(), place.end());
    std::mt19937 random(seed);
    // Plain remainders of mt19937 give the same scenery with any standard library, whereas the
    // results of the standard distributions may differ between them.
    const auto below = [&](size_t bound) { return static_cast<int>(random() % bound); };

    // For every=6 the first piece starts at column 0 to 5 and the steps are 3 to 8 columns, but
    // not less than the width, so that neighbours do not overlap.
    for (int column = below(every); column + width <= span; column += std::max(width, every / 2 + below(every))) {
        const Point spot{origin.x + column * kTileWidth, origin.y + below(rise + 1) * kTileHeight};
        // Height and item are drawn before the shy test, so a hazard that suppresses one piece
        // leaves the draws for the later ones unchanged.
        const std::string item = asWord(items[below(items.size())]);
        if (!isShy || !isHazardNear(spot.x, spot.x + width * kTileWidth)) runItem(item, {spot});
    }
}

// Compares the x of each placement with the span, widened by 3 tiles on the left and 6 on the
// right. The right side is wider since walkers leave their place toward the left.
bool Interpreter::isHazardNear(double left, double right) const {
    return std::ranges::any_of(course.placements, [&](const Placement& placement) {
        const double x = placement.position.x;
        if (x < left - kClearBefore || x > right + kClearBehind) return false;
        const Layer& layer = course.layers.at(placement.layer);
        return layer.is("hazard") || layer.is("stands");
    });
}

} // namespace bake::levels
