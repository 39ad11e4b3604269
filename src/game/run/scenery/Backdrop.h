#pragma once

#include "game/foundation/Types.h"

#include <array>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

namespace game {

class MyMap;

/// The far scenery behind a level: two or three bands of screen-wide pictures, each scrolling at its own pace.
class Backdrop {
public:
    /// Also sets how far the scenery set lets the map scroll up and down, and where it starts.
    explicit Backdrop(MyMap& map);

    void update(float mapOffsetY, bool isScrolling);

private:
    struct Band {
        std::array<Sprite*, 2> pair;
        float x;
        float height;   ///< above the bottom of the view at its highest
        float slowness; ///< 1 keeps pace with the ground
        bool isSea;
    };

    void bobWaves();

    std::vector<Band> bands;
    float waveBobOffset = 0;
    bool isWaveRising = false;
};

/// Moves two copies of a screen-wide picture, side by side, on by `step`, starting over when the first has left the
/// screen.
void scrollPair(const std::array<Sprite*, 2>& pair, float& x, float step, float y);

} // namespace game
