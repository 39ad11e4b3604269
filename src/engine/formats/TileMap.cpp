/*
 * Reads a TMX map into plain data, checking sizes as it goes. `load` parses the XML and `readMap`
 * takes the header first, since the cell count from it decides how large each layer must be.
 * Layers are decoded from CSV or base64, the latter optionally compressed, and objects are turned
 * to coordinates with y upward. A failed `require` throws, and `load` turns that into a fault and
 * an empty result.
 */
#include "engine/formats/TileMap.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <openssl/evp.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

using TileIds = std::vector<std::uint32_t>;
using Bytes = std::vector<unsigned char>;

/// Bounds what a hostile header can make us allocate, over all layers.
constexpr std::size_t kMostCells = std::size_t{1} << 24;
// Limits the width and height of the map in pixels as well as the position of an object.
constexpr float kFarthestObject = 1e8f;
constexpr int kLargestProperty = 1'000'000;
/// The top four bits of an id say how the editor flips the tile.
constexpr std::uint32_t kIdMask = 0x0fffffff;
constexpr std::size_t kBytesPerId = 4;

void require(bool holds, const char* reason) {
    if (!holds) throw std::runtime_error(reason);
}

TileIds readCsv(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream input(text);
    TileIds ids;
    for (std::uint32_t id = 0; input >> id;) ids.push_back(id & kIdMask);
    // Reading stops at the first thing that is no number. In "1,2,x" that is before the end of the
    // text, so the layer is refused.
    require(input.eof(), "a tile id is no number");
    return ids;
}

Bytes decodeBase64(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    // The decoder counts padding as zero bytes. "AQ==" decodes to 3 bytes, of which the 2 for the
    // padding are cut off to leave 1. On failure it returns -1, which is below any padding count.
    const auto padding = static_cast<int>(std::ranges::count(text, '='));
    Bytes bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
    require(size >= padding, "broken base64");
    bytes.resize(size - padding);
    return bytes;
}

Bytes inflateTo(std::size_t size, Bytes packed) {
    // Adding 32 makes zlib tell the two formats apart by their header, so the attribute need not
    // say which one it is.
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    Bytes bytes(size);
    z_stream stream{.next_in = packed.data(),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = bytes.data(),
                    .avail_out = static_cast<uInt>(size)};
    const bool isWhole = inflateInit2(&stream, kZlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    // Must come before `require`, which may throw and would leave zlib's state allocated.
    inflateEnd(&stream);
    // The data must fill the buffer exactly. A longer stream does not reach its end within `size`,
    // and a shorter one leaves room over.
    require(isWhole && stream.avail_out == 0, "broken compressed tiles");
    return bytes;
}

TileIds readBase64(pugi::xml_node data, std::size_t cells) {
    Bytes bytes = decodeBase64(data.child_value());
    const std::string_view compression = data.attribute("compression").value();
    if (compression == "zlib" || compression == "gzip")
        bytes = inflateTo(cells * kBytesPerId, std::move(bytes));
    else
        require(compression.empty(), "unknown compression");

    // One to three bytes left over at the end are dropped by the division.
    TileIds ids(bytes.size() / kBytesPerId);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const unsigned char* id = &bytes[i * kBytesPerId];
        // Ids are stored with the lowest byte first. The bytes 5, 1, 0, 128 give 5 + 256 = 261, as
        // the mask removes the flip bit in the last one. That byte is widened to unsigned first,
        // because shifting it by 24 as an int could reach the sign bit.
        ids[i] = (id[0] | id[1] << 8 | id[2] << 16 | std::uint32_t{id[3]} << 24) & kIdMask;
    }
    return ids;
}

TileMap::TileLayer readLayer(pugi::xml_node layer, std::size_t cells) {
    const auto data = layer.child("data");
    const std::string_view encoding = data.attribute("encoding").value();
    require(encoding == "csv" || encoding == "base64", "unknown tile encoding");
    TileIds ids = encoding == "csv" ? readCsv(data.child_value()) : readBase64(data, cells);
    // Code that indexes `tiles` by column and row relies on this count.
    require(ids.size() == cells, "a layer is not the size of the map");
    return {layer.attribute("name").value(), std::move(ids)};
}

TileMap::Object readObject(pugi::xml_node node, float mapHeight) {
    // The editor counts y downward: to the bottom edge of a tile object, to the top edge of any other.
    const float bottom =
        node.attribute("y").as_float() + (node.attribute("gid") ? 0 : node.attribute("height").as_float());
    // On a map 320 high, an object at y 64 with height 32 has its bottom at 96, so its position is
    // 320 - 96 = 224.
    TileMap::Object object{.position = {node.attribute("x").as_float(), mapHeight - bottom}};
    // A NaN fails these comparisons too, so it is refused along with the far values.
    require(std::abs(object.position.x) < kFarthestObject && std::abs(object.position.y) < kFarthestObject,
            "an object lies nowhere");
    // Stored before the custom properties, so one that is itself named "type" replaces it.
    if (const auto type = node.attribute("type")) object.properties["type"] = type.value();
    for (const auto property : node.child("properties").children("property"))
        object.properties[property.attribute("name").value()] = property.attribute("value").value();
    return object;
}

TileMap readMap(pugi::xml_node root) {
    TileMap map{.columns = root.attribute("width").as_int(),
                .rows = root.attribute("height").as_int(),
                .tileSize = {static_cast<float>(root.attribute("tilewidth").as_int()),
                             static_cast<float>(root.attribute("tileheight").as_int())}};
    // A missing or unreadable attribute reads as 0, so this also catches a file without a `map`
    // element.
    require(map.columns > 0 && map.rows > 0 && map.tileSize.width > 0 && map.tileSize.height > 0, "not a tile map");
    require(map.width() < kFarthestObject && map.rows * map.tileSize.height < kFarthestObject, "the map is too large");
    const std::size_t cells = static_cast<std::size_t>(map.columns) * map.rows;

    for (const auto layer : root.children("layer")) {
        // Checked before the layer is decoded, and by division so that no product can overflow. A
        // map of 2048 x 2048 has 4,194,304 cells: its fourth layer just fits, its fifth is
        // refused.
        require(cells <= kMostCells / (map.layers.size() + 1), "the map is too large");
        map.layers.push_back(readLayer(layer, cells));
    }
    for (const auto node : root.children("objectgroup")) {
        TileMap::ObjectGroup& group = map.groups.emplace_back();
        group.name = node.attribute("name").value();
        for (const auto object : node.children("object"))
            group.objects.push_back(readObject(object, map.rows * map.tileSize.height));
    }
    return map;
}

} // namespace

int TileMap::Object::integer(std::string_view key) const {
    const auto found = properties.find(key);
    if (found == properties.end()) return 0;
    // 5000000 becomes 1000000, while a number too large for an int keeps the fallback and reads as
    // 0.
    return std::clamp(leadingNumber(found->second, 0), -kLargestProperty, kLargestProperty);
}

std::optional<TileMap> TileMap::load(std::string_view file) {
    const auto bytes = files::read(file);
    if (!bytes) return std::nullopt;
    try {
        pugi::xml_document document;
        const auto parsed = document.load_buffer(bytes->data(), bytes->size());
        require(parsed, parsed.description());
        return readMap(document.child("map"));
    } catch (const std::runtime_error& error) {
        reportFault(file, error.what());
        return std::nullopt;
    }
}

const TileMap::ObjectGroup* TileMap::findGroup(std::string_view name) const {
    // The first group wins if names repeat. The pointer leads into `groups`, so it lasts only as
    // long as that list is unchanged.
    const auto found = std::ranges::find(groups, name, &ObjectGroup::name);
    return found == groups.end() ? nullptr : &*found;
}

} // namespace engine
