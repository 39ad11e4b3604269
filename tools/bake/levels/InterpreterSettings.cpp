/*
 * Handles the commands that describe a map rather than fill it: its kind, grid, layers, words and
 * needs. They store values in the course and the interpreter for later steps: terrain needs the
 * grid, put looks up layers and words, and checkRules measures the laid course against kind, clock
 * and needs. Grid, layers and words must therefore be declared before the commands that use them.
 */
#include "bake/core/Error.h"
#include "bake/levels/Interpreter.h"

#include <algorithm>

namespace bake::levels {
namespace {

// A run starts 640 px into its map with the heroine dropping in, and ends with her walking to the portal.
// The potion bar holds the keys for the first 2100 px of an endless run.
constexpr MapKind kMapKinds[] = {
    {.name = "story", .opening = 40, .closing = 24, .stars = 2},
    {.name = "tutorial", .opening = 40, .closing = 24},
    {.name = "first_chunk", .opening = 54, .closing = 4, .isChunk = true},
    {.name = "chunk", .opening = 4, .closing = 4, .isChunk = true},
    {.name = "bonus", .isBonus = true},
};

const std::map<std::string, Layer::Type> kLayerTypes = {
    {"tiles", Layer::Type::Tiles}, {"objects", Layer::Type::Objects}, {"backdrop", Layer::Type::Backdrop}};

} // namespace

void Interpreter::setKind(Call& call) {
    const std::string name = asWord(call.arguments.require("kind"));
    const auto* kind = std::ranges::find(kMapKinds, name, &MapKind::name);
    if (kind == std::end(kMapKinds)) fail("'{}' is no sort of map", name);
    course.kind = *kind;
    // Faults of the map as a whole, such as a wrong number of stars, are reported at this line.
    course.header = site;
    course.clockSeconds = asWhole(call.arguments.option("clock", 0));
    course.speed = call.arguments.option("speed", kStartSpeed);
    if (course.speed < kStartSpeed) fail("no run is slower than {}", kStartSpeed);
}

void Interpreter::setGrid(Call& call) {
    const auto row = [&](const char* name) { return asWhole(call.arguments.require(name)); };
    // Braces fix the order of these reads from left to right; the arguments of an ordinary call
    // would leave it open.
    course.grid = {row("rows"), row("base"), row("deadly"), row("highest")};
    const Grid& grid = course.grid;
    // With 12 rows and the base at 4, the highest ground may be 8 but not 9.
    if (grid.deadly < 1 || grid.deadly >= grid.base || grid.base + grid.highest > grid.rows)
        fail("the deadly ground must lie in the map below the base, and the highest ground fit in it");
}

void Interpreter::declareLayer(Call& call) {
    Arguments& arguments = call.arguments;
    const std::string name = asWord(arguments.require("name"));
    const auto type = kLayerTypes.find(asWord(arguments.require("type")));
    if (type == kLayerTypes.end()) fail("a layer is of tiles or objects, or a backdrop");

    Layer layer{.type = type->second,
                .picture = asWord(arguments.takeNamed("picture").value_or("elements/" + name)),
                .variant = asWord(arguments.takeNamed("variant").value_or("")),
                .shift = {arguments.option("x", 0), arguments.option("y", 0)},
                .z = arguments.option("z", 0)};
    // Bare words become traits, which commands and rules ask for with is(), such as spaced, hazard
    // or stands.
    for (const Value& trait : arguments.takeAllUnnamed()) layer.traits.insert(asWord(trait));
    // A second declaration of a name replaces the first as a whole, traits included.
    course.layers[name] = layer;
}

void Interpreter::declareWords(Call& call) {
    const std::string property = asWord(call.arguments.require("property"));
    words[property] = call.arguments.takeAllNamed();
}

void Interpreter::addNeed(Call& call) {
    const int count = asWhole(call.arguments.require("count"));
    // The need is just noted here, since layers go on filling while the level is laid; checkNeeds
    // compares the counts afterwards.
    course.needs.push_back({asWord(call.arguments.require("layer")), count, site});
}

} // namespace bake::levels
