/*
 * Turns the named object groups and tile layers of a map into elements and ground tiles in the
 * lists of `RunWorld`. Two tables pair a name with the function that builds its element, and a
 * layer that neither the ground names nor the table know is looked up among the scenery kinds.
 * Objects are built first, then the layers. The closing steps need both, because they number the
 * stars, tie ground tiles to the roads over them and put the waiting lists in order. The bonus map
 * takes a shorter path into lists of its own.
 */
#include "game/world/map/ChunkBuilder.h"

#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/hazards/Angel.h"
#include "game/world/hazards/Crab.h"
#include "game/world/hazards/DarkFlame.h"
#include "game/world/hazards/HugeStone.h"
#include "game/world/hazards/Lightning.h"
#include "game/world/hazards/Spider.h"
#include "game/world/map/Hall.h"
#include "game/world/map/HallKind.h"
#include "game/world/map/TileList.h"
#include "game/world/pickups/AwardType.h"
#include "game/world/pickups/Collection.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/pickups/Note.h"
#include "game/world/terrain/Ballon.h"
#include "game/world/terrain/CrashRoad.h"
#include "game/world/terrain/Dandelion.h"
#include "game/world/terrain/LightBush.h"
#include "game/world/terrain/PetalModule.h"
#include "game/world/terrain/Platform.h"
#include "game/world/terrain/Qian.h"
#include "game/world/terrain/Road.h"
#include "game/world/terrain/Shell.h"
#include "game/world/terrain/StoneBridge.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <string_view>

namespace game {

namespace {

using World = RunWorld;
using Object = TileMap::Object;

struct ObjectGroupKind {
    std::string_view name;
    /// Some groups take their x as it stands in the file, which keeps them out of endless chunks.
    bool countsFromOrigin;
    // `at` is the object's position after any shift by the chunk's origin. The object itself is
    // passed along for its properties and its unshifted position.
    void (*build)(const Object& object, Vec2 at, Node* layer);
};

struct TileLayerKind {
    std::string_view name;
    Element* (*build)(Node* layer);
    // Added to the y of each tile's corner. With -150, a balloon whose tile corner is at y 400 is
    // placed at y 250.
    float lift = 0;
};

// The number in the map becomes the enum value as it stands, so renumbering `AwardType` would
// change what existing maps hand out.
AwardType awardOf(const Object& object) {
    return static_cast<AwardType>(object.integer("awardType"));
}

void buildFire(const Object& object, Vec2 at, Node* layer) {
    // The difference of the two x values gives back the chunk's origin: a fire at 300 in a chunk
    // that starts at 5000 has `at.x` 5300, and 5300 - 300 = 5000. This holds only while the fire
    // group counts from the origin.
    World::hallVector.stage(make<Hall>(layer, HallKind::FallingFire))->aimFireAt(at, at.x - object.position.x);
}

void buildPlatform(const Object& object, Vec2 at, Node* layer) {
    World::platformVector.add(make<Platform>(layer, object.integer("type"), at.y, object.integer("distance")))
        ->placeInMap(at);
}

void buildCrab(const Object& object, Vec2 at, Node* layer) {
    Crab* crab = World::crabVector.stage(make<Crab>(layer));
    crab->awardType = awardOf(object);
    crab->placeInMap(at);
}

template <int z>
void buildBridge(const Object& object, Vec2 at, Node* layer) {
    // Maps number the bridge animations from 1 and the constructor from 0, so a 1 in the map is
    // passed as 0. The two bridge groups differ only in `z`.
    World::stoneBridgeVector.stage(make<StoneBridge>(object.integer("animation") - 1, z, layer))->placeInMap(at);
}

void buildPrompt(const Object& object, Vec2 at, Node*) {
    // The lesson's number is added to the base kind: a `tutorial` of 2 gives 100 + 2 = 102, the
    // double jump prompt.
    const auto kind = static_cast<HallKind>(static_cast<int>(HallKind::Prompt) + object.integer("tutorial"));
    World::hallVector.stage(make<Hall>(World::notePowerLayer, kind))->placeInMap(at);
}

// clang-format off
constexpr ObjectGroupKind kObjectGroups[] = {
    {"obj_6_fire", true, buildFire},
    {"obj_6_stone", true, [](const Object&, Vec2 at, Node* layer) {
        // The object's own height goes to the constructor only. The stone is placed at the fixed
        // `kStartY`, whatever y the map gives.
        World::hugeStoneVector.add(make<HugeStone>(layer, at.y))->placeInMap({at.x, HugeStone::kStartY}); }},
    {"obj_6_roadcrash", true, [](const Object& object, Vec2 at, Node* layer) {
        World::crashRoadVector.add(make<CrashRoad>(layer, object.integer("type")))->placeInMap(at); }},
    {"obj_6_plantform", true, buildPlatform},
    {"obj_4_dandelion", false, [](const Object& object, Vec2 at, Node* layer) {
        World::dandelionVector.add(make<Dandelion>(layer, awardOf(object)))->placeInMap(at); }},
    {"obj_crab", false, buildCrab},
    {"obj_coin", true, [](const Object&, Vec2 at, Node*) {
        World::crystalVector.stage(make<Crystal>(CrystalType::Coin, World::fgLayer))->placeInMap(at); }},
    {"obj_note1", true, [](const Object&, Vec2 at, Node*) {
        World::noteVector.stage(make<Note>(0, World::fgLayer))->placeInMap(at); }},
    {"obj_3_road2", false, buildBridge<11>},
    {"obj_3_road2_2", false, buildBridge<10>},
    {"obj_3_spider", false, [](const Object& object, Vec2 at, Node*) {
        World::spiderVector.stage(make<Spider>(World::gameLayer, awardOf(object)))->placeInMap(at); }},
    {"tutorial", false, buildPrompt},
};
// clang-format on

/// Adds a `T(arguments..., layer)` to a list's live elements.
template <class T, ElementList<T>& list, auto... arguments>
Element* live(Node* layer) {
    // The extra template arguments let one function serve several table rows: `live<Ballon,
    // World::ballonVector, 1>` builds `Ballon(1, layer)`.
    return list.add(make<T>(arguments..., layer));
}

template <class T, ElementList<T>& list>
Element* staged(Node* layer) {
    // Elements that are staged wait in their list, so a type used here also needs its line in
    // `sortWhatWaits`.
    return list.stage(make<T>(layer));
}

template <AngelType type>
Element* angel(Node*) {
    // The layer that the table passes in is ignored, since angels and demons belong to the
    // foreground layer.
    return World::angelVector.add(make<Angel>(type, World::fgLayer));
}

constexpr TileLayerKind kTileLayers[] = {
    {"obj_qian", live<Qian, World::qianVector>},
    {"obj_ballon1", live<Ballon, World::ballonVector, 0>, -150},
    {"obj_ballon2", live<Ballon, World::ballonVector, 1>, -150},
    {"obj_road", live<Road, World::roadVector>, 20},
    {"obj_angle", angel<AngelType::Angel>},
    {"obj_demon", angel<AngelType::Demon>},
    {"obj_note2", live<Note, World::noteVector, 1>},
    {"obj_shell", live<Shell, World::shellVector, ShellType::Shell>},
    {"obj_4_springflower", live<Shell, World::shellVector, ShellType::SpringFlower>, -20},
    {"obj_4_devilflower", live<Shell, World::shellVector, ShellType::DevilFlower>, -20},
    {"obj_3_lightbush", staged<LightBush, World::lightBushVector>},
    {"obj_4_fire", staged<DarkFlame, World::darkFlameVector>},
    {"obj_4_flower", live<PetalModule, World::petalModuleVector>},
    {"obj_5_lighting_distance", live<Lightning, World::lightningVector, LightningType::Distant>},
    {"obj_5_lighting_near", live<Lightning, World::lightningVector, LightningType::Near>},
    {"obj_award", [](Node*) -> Element* { return World::collectionVector.add(make<Collection>()); }},
};

/// By `MapTileType`.
constexpr std::string_view kGroundLayers[] = {"physical_1", "physical_2", "physical_3"};
// Raises the flower shower's particle source above the corner of its tile.
constexpr float kFlowerShowerLift = 500;

// Counts through the whole list and not just the new chunk's stars, so that each index is the
// star's current place in the list.
void numberStars() {
    int index = 0;
    for (Collection* star : World::collectionVector) star->setStarIndex(index++);
}

// `firstNewRoad` is the length of the road list before this chunk was built, so roads of earlier
// chunks are skipped. A tile that touches two new roads keeps the later one, and a new tile that
// touches none keeps an empty `road`.
void linkRoadsToGround(std::size_t firstNewRoad) {
    for (Road* road : std::span(World::roadVector.begin(), World::roadVector.end()).subspan(firstNewRoad)) {
        const Rect rect = road->getRect();
        // The new tiles' rects still hold the map-space corners that `MapTile::create` gave them,
        // so the link is made right after building, before any scroll is applied.
        for (MapTile& tile : World::tileVector.staged) {
            if (tile.rect.intersects(rect)) tile.road = road;
        }
    }
}

// Tiles of one layer come column by column, but several layers and groups may feed the same list,
// as they do for halls and notes. Only a sort after the last of them gives one order over the lot.
// Platforms are added live and not staged, so their live list is sorted instead.
void sortWhatWaits() {
    World::tileVector.sortStaged();
    World::platformVector.sortLive();
    World::crystalVector.sortStaged();
    World::noteVector.sortStaged();
    World::hallVector.sortStaged();
    World::crabVector.sortStaged();
    World::spiderVector.sortStaged();
    World::darkFlameVector.sortStaged();
    World::lightBushVector.sortStaged();
    World::stoneBridgeVector.sortStaged();
}

} // namespace

// Reads the same tables that `build` searches, so a new row is listed here without further work.
// The views point at string constants and stay valid.
std::vector<std::string_view> ChunkBuilder::layerNames() {
    std::vector<std::string_view> names = hallLayerNames();
    names.insert(names.end(), std::begin(kGroundLayers), std::end(kGroundLayers));
    for (const TileLayerKind& kind : kTileLayers) names.push_back(kind.name);
    for (const ObjectGroupKind& kind : kObjectGroups) names.push_back(kind.name);
    return names;
}

void ChunkBuilder::build() {
    // Taken before anything is built; afterwards the new roads could not be told from the old
    // ones.
    const std::size_t firstNewRoad = World::roadVector.size();
    buildObjects();
    for (const auto& tiles : map.layers) buildLayer(tiles);
    numberStars();
    linkRoadsToGround(firstNewRoad);
    sortWhatWaits();
}

void ChunkBuilder::buildBonus() {
    // A bonus map without this group is accepted and gets ledges only.
    if (const auto* coins = map.findGroup("obj_coin")) {
        for (const Object& object : coins->objects) {
            Crystal* coin = World::specialCrystalVector.stage(make<Crystal>(CrystalType::Coin, layer));
            coin->isCakeCoin = true;
            coin->placeInMap(object.position + Vec2{origin, 0});
        }
    }
    for (const auto& tiles : map.layers) {
        // The second ground layer is the one for ledges, just as in `kGroundLayers`, where its
        // index 1 equals `MapTileType::Ledge`. Other layers of a bonus map are passed over.
        if (tiles.name == "physical_2") stageGround(World::specialMapTileVector, tiles, MapTileType::Ledge);
    }
    World::specialCrystalVector.sortStaged();
    World::specialMapTileVector.sortStaged();
}

void ChunkBuilder::buildObjects() {
    // Goes by the table and not by the map, so groups are built in the same order whatever their
    // order in the file. A group that the map lacks is skipped.
    for (const ObjectGroupKind& kind : kObjectGroups) {
        const auto* group = map.findGroup(kind.name);
        if (!group) continue;
        // In a chunk that starts at 5000, a coin at x 300 lands at 5300, while a dandelion at 300
        // stays at 300.
        const Vec2 shift{kind.countsFromOrigin ? origin : 0, 0};
        for (const Object& object : group->objects) kind.build(object, object.position + shift, layer);
    }
}

void ChunkBuilder::buildLayer(const TileMap::TileLayer& tiles) {
    // The ground names are tried first, then the element table, then the scenery kinds. A name
    // found in none of them builds nothing and raises no error.
    const auto* ground = std::ranges::find(kGroundLayers, tiles.name);
    const auto* element = std::ranges::find(kTileLayers, tiles.name, &TileLayerKind::name);
    if (ground != std::end(kGroundLayers)) {
        // The position in `kGroundLayers` is the tile type: `physical_3` has index 2, which is
        // `Deadly`. The names must therefore stay in the order of the enum.
        stageGround(World::tileVector, tiles, static_cast<MapTileType>(ground - kGroundLayers));
    } else if (element != std::end(kTileLayers)) {
        for (Vec2 corner : cornersOf(tiles)) element->build(layer)->placeInMap(corner + Vec2{0, element->lift});
    } else if (const auto kind = hallKindOfLayer(tiles.name)) {
        const Vec2 lift{0, kind == HallKind::FlowerShower ? kFlowerShowerLift : 0};
        for (Vec2 corner : cornersOf(tiles))
            World::hallVector.stage(make<Hall>(layer, *kind))->placeInMap(corner + lift);
    }
}

void ChunkBuilder::stageGround(TileList& list, const TileMap::TileLayer& tiles, MapTileType type) {
    // The picture is loaded for its size alone, as ground is never drawn. If it can't be loaded,
    // the tiles take the map's cell size.
    const Ref<Texture> picture = textures::load(elementPicture(fmt::format("p{}", static_cast<int>(type))));
    const Size size = picture ? picture->getSize() : map.tileSize;
    for (Vec2 corner : cornersOf(tiles)) list.staged.push_back(MapTile::create(type, corner, size));
}

std::vector<Vec2> ChunkBuilder::cornersOf(const TileMap::TileLayer& tiles) const {
    std::vector<Vec2> corners;
    for (int column = 0; column < map.columns; ++column) {
        for (int row = 0; row < map.rows; ++row) {
            // Cells are stored row by row, so column 3 of row 2 in a map 50 columns wide is entry
            // 2 * 50 + 3 = 103. An entry of 0 is an empty cell. The outer loop runs over columns
            // to give the corners from left to right.
            if (tiles.tiles[row * map.columns + column])
                corners.push_back(map.tilePosition(column, row) + Vec2{origin, 0});
        }
    }
    return corners;
}

} // namespace game
