#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// The kinds of scenery are the row numbers of the table in HallKind.cpp. Only those that do something have a name.
enum class HallKind {
    SandRoad = 2,
    WaterRock1 = 19,
    WaterRock2 = 20,
    WaterRock3 = 21,
    FlowerShower = 28,
    WindBegin = 29,
    WindEnd = 30,
    Spray1 = 31,
    Spray2 = 32,
    ShotSign = 55,
    BeamSign = 56,
    QuakeBegin = 60,
    QuakeEnd = 61,
    FallingFire = 67,
    Prompt = 100, ///< plus the lesson's number
    JumpPrompt = 101,
    DoubleJumpPrompt = 102,
    FlyPrompt = 103,
    DashPrompt = 104,
};

enum class HallVisual { None, Picture, MapMarker, Armature, Particles, Spray };

/// How a kind of scenery is drawn.
struct HallLook {
    std::string_view layerName; ///< the tile layer that places it
    HallVisual visual = HallVisual::None;
    std::string_view file; ///< without folder and extension
    int z = 0;             ///< above the player's z, the piece goes to the foreground layer
    int animation = 0;
};

HallLook hallLook(HallKind kind, int mapIndex);
std::optional<HallKind> hallKindOfLayer(std::string_view layerName);
std::vector<std::string_view> hallLayerNames();

constexpr bool isWaterRock(HallKind kind) {
    return kind >= HallKind::WaterRock1 && kind <= HallKind::WaterRock3;
}

constexpr bool isAttackSign(HallKind kind) {
    return kind == HallKind::ShotSign || kind == HallKind::BeamSign;
}

constexpr bool isPrompt(HallKind kind) {
    return kind >= HallKind::JumpPrompt && kind <= HallKind::DashPrompt;
}

} // namespace game
