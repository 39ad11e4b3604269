#pragma once

#include "game/foundation/MyScene.h"

#include <array>

namespace engine {
class Layer;
} // namespace engine

namespace game {

class MyArmature;

/// A yes-or-no question about reviving, with the configuration's "rebornTip" as its text. A run makes its offer through
/// `RebornScene` instead; this panel answers the same way, in `GameScene::tipIndex`.
class RebornTip final : public MyScene {
public:
    RebornTip();

private:
    void onEntered() override { startInput(); }
    void onFrame(float seconds) override;
    void select(bool isYes);

    Layer* frame;
    std::array<MyArmature*, 2> buttons{};
    bool isYesSelected = true;
};

} // namespace game
