/*
 * Describes how each kind of scenery is drawn and translates between tile layer names and kinds.
 * The main table is the link between them: the index of a row is the number of its kind.
 * `hallKindOfLayer` turns a name into that number while a map is being built, and `hallLook` later
 * turns the number into a picture, where the current map can replace some roads.
 */
#include "game/world/map/HallKind.h"

#include "game/world/WorldConstants.h"

#include <algorithm>

namespace game {
namespace {

using enum HallVisual;

// The order of the rows is fixed by the numbers in `HallKind`: `trigger_wind_b` has to stay in row
// 29 because `WindBegin` is 29. A row put in or taken out further up would shift all later kinds,
// so new ones go at the end, below 100, where the prompts begin. The layer name and the file are
// separate and may differ, as with `obj_road_3_1` and `obj_road3_1`. An empty layer name means
// that no tile layer can place the kind; the falling fire comes from an object group instead. The
// optional last number is the animation, which sets the two tides apart.
constexpr HallLook kLooks[] = {
    {"obj_hall1", Picture, "obj_hall1", 4},                  // 0
    {"obj_hall2", Picture, "obj_hall2", 5},                  // 1
    {"obj_road1", Picture, "obj_road1", -20},                // 2
    {"obj_road2", Picture, "obj_road2", -19},                // 3
    {"obj_road3", Picture, "obj_road3", 5},                  // 4
    {"obj_road_3_1", Picture, "obj_road3_1", 6},             // 5
    {"obj_road_3_2", Picture, "obj_road3_2", 3},             // 6
    {"obj_bush1", Picture, "obj_bush1", kPlayerZ + 3},       // 7
    {"obj_bush2", Picture, "obj_bush2", kPlayerZ + 4},       // 8
    {"obj_rock", Picture, "obj_rock", kPlayerZ + 5},         // 9
    {"obj_tide_1", Armature, "sfx_tide", 7},                 // 10
    {"obj_tide_2", Armature, "sfx_tide", 4, 1},              // 11
    {"obj_3_tree", Picture, "obj_3_tree", 5},                // 12
    {"obj_3_tree_1", Picture, "obj_3_tree_1", 6},            // 13
    {"obj_3_tree_2", Picture, "obj_3_tree_2", 7},            // 14
    {"obj_3_water", Picture, "obj_3_water", 1},              // 15
    {"obj_3_road1_1", Picture, "obj_3_road1_1", 3},          // 16
    {"obj_3_road1_2", Picture, "obj_3_road1_2", 2},          // 17
    {"obj_3_road1_3", Picture, "obj_3_road1_3", 4},          // 18
    {"obj_3_rock_1", Picture, "obj_3_rock_1", 13},           // 19
    {"obj_3_rock_2", Picture, "obj_3_rock_2", 14},           // 20
    {"obj_3_rock_3", Picture, "obj_3_rock_3", 15},           // 21
    {"obj_3_trunk1", Picture, "obj_3_trunk1", kPlayerZ + 3}, // 22
    {"obj_3_trunk2", Picture, "obj_3_trunk2", kPlayerZ + 4}, // 23
    {"obj_3_trunk3", Picture, "obj_3_trunk3", kPlayerZ + 5}, // 24
    {"obj_3_trunk4", Picture, "obj_3_trunk4", kPlayerZ + 6}, // 25
    {"obj_3_crystal", Armature, "obj_3_crystal", 8},         // 26
    {"obj_3_firefly", Armature, "obj_3_firefly", 9},         // 27
    {"obj_4_flowershow", Particles, "obj_4_flowershow", 0},  // 28
    {"trigger_wind_b", None, "", 0},                         // 29
    {"trigger_wind_e", None, "", 0},                         // 30
    {"obj_4_spray1", Spray, "obj_4_spray1_", 3},             // 31
    {"obj_4_spray2", Spray, "obj_4_spray2_", kPlayerZ + 4},  // 32
    {"obj_4_sakura", Picture, "obj_4_sakura", 1},            // 33
    {"obj_road_3_3", Picture, "obj_4_road3_3", 8},           // 34
    {"obj_road_3_4", Picture, "obj_4_road3_4", 4},           // 35
    {"obj_5_near", Picture, "Obj_5_near", 2},                // 36
    {"obj_5_tower_1_1", Picture, "Obj_5_tower_1_1", 3},      // 37
    {"obj_5_tower_1_2", Picture, "Obj_5_tower_1_2", 4},      // 38
    {"obj_5_tower_1_4", Picture, "Obj_5_tower_1_4", 5},      // 39
    {"obj_5_tower_1_3", Picture, "Obj_5_tower_1_3", 6},      // 40
    {"obj_5_tower_2_1", Picture, "Obj_5_tower_2_1", 7},      // 41
    {"obj_5_tower_2_2", Picture, "Obj_5_tower_2_2", 8},      // 42
    {"obj_5_house_4", Picture, "Obj_5_house_4", 10},         // 43
    {"obj_5_house_5", Picture, "Obj_5_house_5", 11},         // 44
    {"obj_5_house_6", Picture, "Obj_5_house_6", 12},         // 45
    {"obj_5_house_1", Picture, "Obj_5_house_1", 13},         // 46
    {"obj_5_house_2", Picture, "Obj_5_house_2", 14},         // 47
    {"obj_5_house_3", Picture, "Obj_5_house_3", 15},         // 48
    {"obj_5_road_1", Picture, "Obj_5_road_1", 16},           // 49
    {"obj_5_road_2", Picture, "Obj_5_road_2", 17},           // 50
    {"obj_5_road_3", Picture, "Obj_5_road_3", 18},           // 51
    {"obj_5_sundries_1", Picture, "Obj_5_sundries_1", 19},   // 52
    {"obj_5_sundries_2", Picture, "Obj_5_sundries_2", 20},   // 53
    {"obj_5_sundries_3", Picture, "Obj_5_sundries_3", 21},   // 54
    {"obj_attack_1", Picture, "obj_attack_1", 98},           // 55
    {"obj_attack_2", Picture, "obj_attack_2", 99},           // 56
    {"obj_5_tower_2_3", Picture, "Obj_5_tower_2_3", 9},      // 57
    {"checkpoint", MapMarker, "x4", 100},                    // 58
    {"", MapMarker, "obj_6_road", 0},                        // 59
    {"trigger_crash_b", Picture, "trigger_crash_b", 1},      // 60
    {"trigger_crash_e", Picture, "trigger_crash_e", 1},      // 61
    {"obj_6_road0", Picture, "obj_6_road0", 0},              // 62
    {"obj_6_road1", Picture, "obj_6_road1", 0},              // 63
    {"obj_6_road2", Picture, "obj_6_road2", 0},              // 64
    {"obj_6_road3", Picture, "obj_6_road3", 0},              // 65
    {"obj_6_road4", Picture, "obj_6_road4", 0},              // 66
    {"", Armature, "Fire", -3},                              // 67
};

/// The blossom valley has pictures of its own for three road layers, from kind 4 on.
constexpr int kFirstValleyRoad = 4;
// These rows stand in for rows 4 to 6 of `kLooks` and must keep their order. Depths change along
// with the pictures: `obj_road3` has z 6 here and 5 elsewhere. Layer names are looked up in
// `kLooks` only, so a name changed here alone has no effect on which layer places the piece.
constexpr HallLook kValleyRoads[] = {
    {"obj_road3", Picture, "obj_4_road3", 6},
    {"obj_road_3_1", Picture, "obj_4_road3_1", 7},
    {"obj_road_3_2", Picture, "obj_4_road3_2", 5},
};

// Shared by the four prompts. Their numbers lie beyond the table, and they are placed by an object
// group, hence the empty layer name.
constexpr HallLook kPromptLook{"", MapMarker, "x5", 100};

} // namespace

// In the blossom valley kind 5 gives `road` 1 and so `obj_4_road3_1`; on other maps it is row 5 of
// `kLooks`. Kind 101 is past the end of both tables and gets the look of a prompt. A number that
// fits nowhere, such as the bare `Prompt` at 100, yields an empty look, for which `Hall` builds no
// visual.
HallLook hallLook(HallKind kind, int mapIndex) {
    const int number = static_cast<int>(kind);
    const int road = number - kFirstValleyRoad;
    if (mapIndex == kBlossomValley && road >= 0 && road < std::ssize(kValleyRoads)) return kValleyRoads[road];
    if (number >= 0 && number < std::ssize(kLooks)) return kLooks[number];
    return isPrompt(kind) ? kPromptLook : HallLook{};
}

// The result doesn't depend on the map: `obj_road3` is kind 4 everywhere, and only `hallLook`
// chooses between its pictures. The first row with the name wins, so a name should stand in the
// table once.
std::optional<HallKind> hallKindOfLayer(std::string_view layerName) {
    const auto* look = std::ranges::find(kLooks, layerName, &HallLook::layerName);
    // An empty name would otherwise match row 59, the first row without a layer name.
    if (layerName.empty() || look == std::end(kLooks)) return std::nullopt;
    // The distance from the start of the table is the row number and so the kind: `obj_rock` is in
    // row 9 and becomes kind 9.
    return static_cast<HallKind>(look - kLooks);
}

std::vector<std::string_view> hallLayerNames() {
    std::vector<std::string_view> names;
    for (const HallLook& look : kLooks) {
        // Rows without a name can't be placed by a layer, so they are no names a map may use.
        if (!look.layerName.empty()) names.push_back(look.layerName);
    }
    return names;
}

} // namespace game
