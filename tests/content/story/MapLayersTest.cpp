/*
 * Holds the layer names that the map builder knows against those in use in the baked maps, in both
 * directions: a known name that no map uses fails, and so does a used name that the builder does
 * not know.
 */
#include "engine/formats/TileMap.h"
#include "game/world/map/ChunkBuilder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace {

/// The names of the layers and object groups that hold something in at least one baked map.
std::set<std::string> layersInUse() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(CRYSTAL_RESOURCES "/gameScene/map")) {
        if (file.path().extension() != ".tmx") continue;
        const auto map = engine::TileMap::load(file.path().string()).value();
        for (const auto& [name, tiles] : map.layers) {
            // A layer whose tiles are all zero holds nothing and does not count as used.
            if (std::ranges::any_of(tiles, std::identity{})) names.insert(name);
        }
        for (const auto& [name, objects] : map.groups) {
            if (!objects.empty()) names.insert(name);
        }
    }
    return names;
}

TEST(MapLayers, TheMapsUseEveryLayerThatTheBuilderKnowsAndNoOther) {
    std::set<std::string> used = layersInUse();
    for (const std::string_view name : game::ChunkBuilder::layerNames()) {
        // Erasing while checking leaves just the names unknown to the builder for the last check.
        EXPECT_TRUE(used.erase(std::string(name))) << "no map uses " << name;
    }
    EXPECT_THAT(used, testing::IsEmpty()) << "the builder would ignore these";
}

} // namespace
