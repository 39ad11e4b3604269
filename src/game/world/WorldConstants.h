#pragma once

namespace game {

/// The z of the heroine's skeleton on the game layer; what must pass in front of her counts from it.
constexpr int kPlayerZ = 100;

/// The screen x at which the heroine runs while the world scrolls past.
constexpr float kRunningX = 300;

/// The screen x, just beyond the right edge, at which most things join the run.
constexpr float kEnterX = 1400;

/// The values of `SelectMapScene::mapIndex` and `MyMap::mapIndex`.
enum ScenerySet {
    kCloudGardens = 0,
    kSeashore = 1,
    kFireflyForest = 2,
    kBlossomValley = 3,
    kNightStorm = 4,
    kRuins = 5
};

} // namespace game
