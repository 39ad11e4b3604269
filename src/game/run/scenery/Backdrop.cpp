/*
 * Builds the picture bands for the map's scenery and scrolls each at the ground's speed divided by
 * its slowness. The constructor picks a row of kSceneries by map index, writes the vertical limits
 * into the map and makes a pair of sprites per band. update then moves each pair through
 * scrollPair, which BonusBackdrop uses too.
 */
#include "game/run/scenery/Backdrop.h"

#include "engine/render/Texture.h"
#include "engine/scene/Build.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"
#include "game/world/map/MyMap.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace game {

namespace {

struct BandLook {
    float height;
    float slowness;
    int z;
};

struct SceneryLook {
    float offsetYMin;
    float startOffsetY;
    int bandCount;
    std::array<BandLook, 4> bands; ///< by the number of their picture
};

constexpr float kHighestOffsetY = -108;
/// An earthquake lifts the picture by up to this much. The lava lies lower by it, or black would show beneath.
constexpr float kQuakeLift = 10;

// By map index. Bands left out are zero, slowness included, so bandCount must not exceed the bands
// filled in, or update would divide by that zero.
constexpr SceneryLook kSceneries[] = {
    {-468, -108, 3, {{{298, 2, -2}, {298 + 156, 3, -3}, {0, 1, -1}}}},
    {-108, -108, 2, {{{192, 1, -2}, {192 + 195, 3, -3}}}},
    {-468, -324, 2, {{{298, 2, -2}, {298 + 156, 3, -3}}}},
    {-108, -108, 4, {{{199, 2, -2}, {199 + 100, 3, -3}, {0, 1, -1}, {0, 1, 11}}}},
    {-468, -270, 1, {{{288, 3, -23}}}},
    {-108, -108, 3, {{{0, 2, -2}, {1, 3, -3}, {-kQuakeLift, 1, -1}}}},
};

/// Wide gradients would band at sixteen bits, so backgrounds keep full colour on every device.
Ref<Texture> loadInFullColour(std::string_view file) {
    // The default format is shared by other loads, so it is put back at once.
    const PixelFormat usual = textures::defaultFormat();
    textures::setDefaultFormat(PixelFormat::Rgba8888);
    Ref<Texture> texture = textures::load(file);
    textures::setDefaultFormat(usual);
    return texture;
}

} // namespace

Backdrop::Backdrop(MyMap& map) {
    // An index outside the table gives no bands and leaves the map's offsets alone, and update
    // then has nothing to move.
    if (map.mapIndex < 0 || map.mapIndex >= std::ssize(kSceneries)) return;
    const SceneryLook& look = kSceneries[map.mapIndex];
    map.offsetYMin = look.offsetYMin;
    map.offsetY = look.startOffsetY;

    Node* layer = RunWorld::gameLayer;
    if (map.mapIndex == kNightStorm) {
        RunWorld::nearLayerColor = addColorLayer(layer, kWhite, {.z = 200, .visible = false});
        RunWorld::distanceLayerColor = addColorLayer(layer, kWhite, {.opacity = 0});
    }
    for (int k = 0; k < look.bandCount; ++k) {
        const auto& [height, slowness, z] = look.bands[k];
        Band& band = bands.emplace_back(Band{{}, map.offsetX, height, slowness, map.mapIndex == kSeashore && k == 0});
        const Ref<Texture> texture = loadInFullColour(fmt::format("gameScene/bg/bg{}_{}.png", map.mapIndex, k));
        for (Sprite*& sprite : band.pair) {
            sprite = layer->addChild(make<Sprite>(texture), {.z = z, .anchor = anchor::kBottomLeft});
            if (band.isSea)
                addEffectArmature(sprite, "sfx_wave", {.at = {0, 120}, .anchor = anchor::kBottomLeft})->play(0, true);
        }
    }
}

void Backdrop::update(float mapOffsetY, bool isScrolling) {
    for (Band& band : bands) {
        if (band.isSea) bobWaves();
        const float step =
            RunWorld::mapSpeedX / band.slowness - RunWorld::mapBeMoveSpeed + (band.isSea ? waveBobOffset : 0);
        // At an offset of -108 a height of 298 gives y = 298, and at -208 it gives 198. The height
        // still follows the map while scrolling is off.
        scrollPair(band.pair, band.x, isScrolling ? step : 0, mapOffsetY - kHighestOffsetY + band.height);
    }
}

void Backdrop::bobWaves() {
    // The bob is added to the step, so it changes the sea's speed. At 0.05 an update it takes
    // about 80 updates from one end to the other.
    if (isWaveRising ? waveBobOffset < 2 : waveBobOffset > -2) {
        waveBobOffset += isWaveRising ? 0.05f : -0.05f;
    } else {
        isWaveRising = !isWaveRising;
    }
}

void scrollPair(const std::array<Sprite*, 2>& pair, float& x, float step, float y) {
    // x stays above minus one width and at most 0, so that the pair covers the screen. With a
    // width of 1000, an x of -995 and a step of -10 start over at 0.
    x = x + step <= -kScreenSize.width ? 0 : std::min(x + step, 0.0f);
    pair[0]->setPosition(x, y);
    pair[1]->setPosition(x + kScreenSize.width, y);
}

} // namespace game
