/*
 * Turns a course into the text of a TMX map, built as a pugixml tree and then saved to a string.
 * The layers are visited back to front, and each that has something to show becomes an image
 * layer, a tile layer or an object group. Tile sets are found along the way: the first use of a
 * picture gives it a number and puts its tile set ahead of the layers. The course measures y
 * upward from the bottom and TMX measures it downward from the top, so each y is flipped on its
 * way out.
 */
#include "bake/levels/TmxWriter.h"

#include "bake/core/Strings.h"

#include <fmt/format.h>
#include <glib.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <variant>

namespace bake::levels {
namespace {

using Attributes = std::initializer_list<std::pair<const char*, std::variant<int, std::string>>>;

// Gives back the node it was handed, so that calls can be nested. pugixml copies the text of an
// attribute, so the local string may go after each pass.
pugi::xml_node describe(pugi::xml_node node, Attributes attributes) {
    for (const auto& [name, value] : attributes) {
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        node.append_attribute(name) = text.c_str();
    }
    return node;
}

pugi::xml_node add(pugi::xml_node parent, const char* name, Attributes attributes = {}) {
    return describe(parent.append_child(name), attributes);
}

void addProperties(pugi::xml_node owner, const Properties& properties) {
    // An owner without properties gets no empty list element.
    if (properties.empty()) return;
    const pugi::xml_node list = add(owner, "properties");
    for (const auto& [name, value] : properties)
        add(list, "property", {{"name", name}, {"type", "int"}, {"value", value}});
}

std::string pack(const std::vector<guint32>& littleEndianIds) {
    const uLong size = littleEndianIds.size() * sizeof(guint32);
    // compressBound() gives the largest size the result can have. compress() then overwrites
    // packedSize with the size really used, and only that much is encoded.
    uLongf packedSize = compressBound(size);
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(littleEndianIds.data()), size);
    return toBase64(packed.substr(0, packedSize));
}

// Rounds to the nearest number, as a plain cast would turn a position of 2.9999 into 2.
int whole(double number) {
    return static_cast<int>(std::lround(number));
}

class TmxWriter {
public:
    explicit TmxWriter(const Course& course) : course(course), height(course.grid.rows * kTileHeight) {}

    // Works once per writer: the document, the tile numbers and the object count live in members,
    // and a second call would add another map to the same document.
    std::string write() {
        map = add(document, "map",
                  {{"version", "1.8"},
                   {"orientation", "orthogonal"},
                   {"renderorder", "right-down"},
                   {"width", course.columns},
                   {"height", course.grid.rows},
                   {"tilewidth", kTileWidth},
                   {"tileheight", kTileHeight}});
        // The first tile set goes right after these properties, so they must exist before any
        // layer is added.
        lastHeader = add(map, "properties");
        add(lastHeader, "property", {{"name", "summary"}, {"value", course.summary()}});

        // Tiled draws the layers in the order of the file, the first one at the back.
        for (const std::string& name : course.layersBackToFront()) addLayer(name, course.layers.at(name));

        std::ostringstream text;
        document.save(text, " ");
        return text.str();
    }

private:
    void addLayer(const std::string& name, const Layer& layer) {
        // A backdrop is described by its layer alone, so it is dealt with before a layer without
        // placements is dropped.
        if (layer.type == Layer::Type::Backdrop) return addBackdrop(name, layer);
        const std::vector<Placement> placements = course.placementsOf(name);
        if (placements.empty()) return;
        if (layer.type == Layer::Type::Tiles)
            addTiles(name, layer, placements);
        else
            addObjects(name, layer, placements);
    }

    /// For the editor alone: the game builds its backgrounds itself. A backdrop's shift is its top edge.
    void addBackdrop(const std::string& name, const Layer& layer) {
        // With a height of 640 and a shift of 600, the picture starts 40 below the top of the map.
        const auto node =
            add(map, "imagelayer",
                {{"name", name}, {"offsetx", 0}, {"offsety", height - whole(layer.shift.y)}, {"repeatx", 1}});
        add(node, "image", {{"source", fmt::format("../{}.png", layer.picture)}});
    }

    void addTiles(const std::string& name, const Layer& layer, const std::vector<Placement>& placements) {
        // The ids start as 0, which TMX reads as an empty cell.
        std::vector<guint32> ids(static_cast<size_t>(course.columns) * course.grid.rows);
        for (const Placement& placement : placements) {
            // Row 0 is the top one in TMX: with 10 rows, a placement at y 0 goes to row 9.
            const int row = course.grid.rows - 1 - whole(placement.position.y / kTileHeight);
            // Cells run row by row, and at() throws if the index is outside the grid. TMX wants
            // little-endian ids whatever the machine. If two placements share a cell, the later
            // one stays.
            ids.at(row * course.columns + whole(placement.position.x / kTileWidth)) =
                GUINT32_TO_LE(tileId(layer, placement));
        }
        const auto node = add(map, "layer", {{"name", name}, {"width", course.columns}, {"height", course.grid.rows}});
        if (layer.is("unseen")) describe(node, {{"opacity", "0.5"}});
        add(node, "data", {{"encoding", "base64"}, {"compression", "zlib"}}).text() = pack(ids).c_str();
    }

    void addObjects(const std::string& name, const Layer& layer, const std::vector<Placement>& placements) {
        const auto group = add(map, "objectgroup", {{"name", name}});
        for (const Placement& placement : placements) {
            // The count is kept for the whole map, so ids start at 1 and stay unique across
            // groups. In an orthogonal map y is the bottom edge of a tile object, so it is flipped
            // without adding a tile's height.
            const auto object = add(group, "object",
                                    {{"id", ++objectCount},
                                     {"gid", tileId(layer, placement)},
                                     {"x", whole(placement.position.x)},
                                     {"y", height - whole(placement.position.y)}});
            addProperties(object, placement.properties);
        }
    }

    /// Each picture is a tile set of one tile, because only a whole set can be drawn shifted.
    int tileId(const Layer& layer, const Placement& placement) {
        const std::string picture = layer.pictureOf(placement.properties);
        // The new number is worked out before the insertion, so the first picture gets 1 and the
        // second 2. A known picture keeps its number. As each set holds one tile, this number is
        // both the set's firstgid and the id of its tile.
        const auto [entry, isNew] = tileIds.emplace(picture, tileIds.size() + 1);
        if (isNew) {
            // Going after the previous set keeps the firstgid values rising. Zero columns is
            // Tiled's mark for a set made of separate images.
            lastHeader = describe(map.insert_child_after("tileset", lastHeader), {{"firstgid", entry->second},
                                                                                  {"name", picture},
                                                                                  {"tilewidth", kTileWidth},
                                                                                  {"tileheight", kTileHeight},
                                                                                  {"tilecount", 1},
                                                                                  {"columns", 0}});
            // A positive offset moves a tile down in Tiled, so the upward shift is negated.
            add(lastHeader, "tileoffset", {{"x", whole(layer.shift.x)}, {"y", -whole(layer.shift.y)}});
            add(add(lastHeader, "tile", {{"id", 0}}), "image", {{"source", fmt::format("../{}.png", picture)}});
        }
        return entry->second;
    }

    const Course& course;
    const int height;
    pugi::xml_document document;
    pugi::xml_node map;
    pugi::xml_node lastHeader; ///< tile sets go after this, ahead of the layers
    std::map<std::string, int> tileIds;
    int objectCount = 0;
};

} // namespace

std::string writeTmx(const Course& course) {
    return TmxWriter(course).write();
}

} // namespace bake::levels
