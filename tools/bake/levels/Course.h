#pragma once

#include "bake/levels/Source.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace bake::levels {

constexpr int kTileWidth = 64;
constexpr int kTileHeight = 36;
/// Pixels a frame at the start of every run.
constexpr double kStartSpeed = 7;

/// Map pixels; y grows upward, as in the game.
struct Point {
    double x = 0;
    double y = 0;
};

/// What a sort of map must look like.
struct MapKind {
    std::string_view name;
    int opening = 0; ///< columns of plain ground at the start
    int closing = 0; ///< and at the end
    int stars = 0;
    bool isChunk = false;
    bool isBonus = false;
};

/// The heights of a scenery set, in rows from the map's bottom edge.
struct Grid {
    int rows = 0;
    int base = 0;    ///< the top of ground at height 0
    int deadly = 0;  ///< the top of the deadly ground
    int highest = 0; ///< the greatest height that the set's pictures can draw ground at
};

using Properties = std::map<std::string, int>;

/// A layer of the map that the game's map builder reads, and how the editor shows it.
struct Layer {
    enum class Type { Tiles, Objects, Backdrop };

    Type type = Type::Tiles;
    std::string picture; ///< counted from gameScene/, without ".png"
    std::string variant; ///< the property whose value ends the picture's name, if one does
    Point shift;         ///< from the position to the picture's bottom-left corner
    double z = 0;
    std::set<std::string> traits;

    bool is(const std::string& trait) const { return traits.contains(trait); }
    std::string pictureOf(const Properties& properties) const;
};

/// A run of columns: ground, a ledge or a gap.
struct Stretch {
    int column = 0;
    int length = 0;
    int top = 0; ///< in rows; for a gap, that of the ground before it
    Where where;

    int end() const { return column + length; }
};

/// One tile or object.
struct Placement {
    std::string layer;
    Point position;
    Properties properties;
    Where where;
};

/// The least number of things that a layer must hold for the level's goals to be within reach.
struct Need {
    std::string layer;
    int count = 0;
    Where where;
};

/// Everything a level's text has said: what the rules check and the map file is written from.
struct Course {
    Where header; ///< the `map` line, which answers for faults of the whole
    std::optional<MapKind> kind;
    Grid grid;
    double speed = kStartSpeed;
    int clockSeconds = 0; ///< 0 in a level without a clock
    int columns = 0;

    std::map<std::string, Layer> layers;
    std::vector<Stretch> grounds; ///< from left to right; neighbours of one height are joined
    std::vector<Stretch> gaps;
    std::vector<Stretch> ledges;
    std::vector<Placement> placements;
    std::vector<Need> needs;

    std::vector<std::string> layersBackToFront() const;
    /// The placements that pass a test, from left to right: the order in which the game draws them.
    std::vector<Placement> select(const std::function<bool(const Placement&)>& test) const;
    std::vector<Placement> placementsOf(const std::string& layer) const;
    int count(const std::string& layer) const;
    /// How long a run from the start to the end takes.
    double seconds() const;
    /// Its length, and how many it holds of each thing that goals count.
    std::string summary() const;
};

} // namespace bake::levels
