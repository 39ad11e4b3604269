/*
 * Writes small maps to a temporary file, loads them and checks the tiles, the objects and the
 * refusal of malformed input. The helpers nest: layerOf() wraps tile data, mapOf() wraps layers or
 * object groups, and load() stores and parses the text.
 */
#include "engine/formats/TileMap.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The folder lives only for this call, so the returned map must not depend on its file.
std::optional<TileMap> load(const std::string& text) {
    const TempFolder folder;
    return TileMap::load(folder.write("some.tmx", text).string());
}

std::string mapOf(const std::string& body, const std::string& size = "width='2' height='2'") {
    return "<map " + size + " tilewidth='64' tileheight='36'>" + body + "</map>";
}

// The line breaks and the space around the data make each decoder cope with surrounding blanks.
std::string layerOf(const std::string& format, const std::string& data) {
    return "<layer name='ground'><data " + format + ">\n " + data + "\n</data></layer>";
}

// Each holds the ids 1, 0, 300 and a flipped 2.
const std::string kPlain = "AQAAAAAAAAAsAQAAAgAAgA==";
const std::string kZlib = "eJxjZIAAHUYGBiYGhgYAAg8AsQ==";
const std::string kGzip = "H4sIAAAAAAACA2NkgAAdRgYGJgaGBgDC7cwNEAAAAA==";
const std::string kZlibFormat = "encoding='base64' compression='zlib'";

TEST(TileMap, ReadsEveryEncoding) {
    for (const std::string& layer :
         {layerOf("encoding='csv'", "1,0,\n300,2147483650"), layerOf("encoding='base64'", kPlain),
          layerOf(kZlibFormat, kZlib), layerOf("encoding='base64' compression='gzip'", kGzip)}) {
        const auto map = load(mapOf(layer));
        ASSERT_TRUE(map) << layer;
        EXPECT_EQ(map->layers.at(0).name, "ground");
        // 2147483650 is 2^31 + 2. The top bit marks a flipped tile and is masked off, leaving 2.
        EXPECT_THAT(map->layers[0].tiles, ElementsAre(1, 0, 300, 2)) << layer;
    }
}

TEST(TileMap, ObjectsStandOnTheirBottomEdgeWithYUpward) {
    const auto map = load(mapOf(R"(<objectgroup name="things">
        <object x="5" y="10" height="20"><properties><property name="distance" value="-40"/></properties></object>
        <object x="6.5" y="10" height="20" gid="1" type="3"/></objectgroup>)"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->findGroup("other"), nullptr);
    const auto& objects = map->findGroup("things")->objects;
    // The map is 2 * 36 = 72 high and y counts downward in the file. A plain object hangs from its
    // y, so its bottom is 72 - 10 - 20 = 42.
    EXPECT_EQ(objects.at(0).position.y, 42);
    EXPECT_EQ(objects[0].integer("distance"), -40);
    // A name that is neither property nor attribute reads as 0.
    EXPECT_EQ(objects[0].integer("type"), 0);
    EXPECT_EQ(objects.at(1).position.x, 6.5f);
    // An object with a gid already stands on its y, so its height is not subtracted: 72 - 10 = 62.
    EXPECT_EQ(objects[1].position.y, 62);
    EXPECT_EQ(objects[1].integer("type"), 3);
}

TEST(TileMap, ABrokenFileGivesNothingAndOneFaultThatNamesIt) {
    // The layers packed with zlib hold four tiles, so sizes of 3 x 2 and 1 x 2 cover both too few
    // and too many. The size of two thousand million squared must be refused rather than
    // allocated.
    const std::string broken[] = {
        "",
        "<plist/>",
        mapOf("").substr(0, 30),
        mapOf("", "width='-2' height='2'"),
        mapOf(layerOf(kZlibFormat, kZlib), "width='2000000000' height='2000000000'"),
        mapOf(layerOf(kZlibFormat, kZlib), "width='3' height='2'"),
        mapOf(layerOf(kZlibFormat, kZlib), "width='1' height='2'"),
        mapOf(layerOf(kZlibFormat, kZlib.substr(0, 16))),
        mapOf(layerOf("encoding='base64'", "!!!=")),
        mapOf(layerOf("encoding='base64' compression='zstd'", kPlain)),
        mapOf(layerOf("encoding='csv'", "1,2,3")),
        mapOf(layerOf("encoding='csv'", "1,2,3,4,x")),
        mapOf("<layer/>"),
        mapOf("<objectgroup><object x='nan'/></objectgroup>"),
    };
    for (const std::string& text : broken) {
        EXPECT_FALSE(load(text)) << text;
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("some.tmx"))) << text;
    }
}

} // namespace
} // namespace engine
