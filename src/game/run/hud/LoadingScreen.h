#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/Types.h"

namespace engine {
class ColorLayer;
class Label;
class Node;
} // namespace engine

namespace game {

/// The black screen, with a percentage and the running heroine, behind which a run is built. It leaves the screen when
/// it is destroyed.
class LoadingScreen {
public:
    explicit LoadingScreen(Node* parent);
    ~LoadingScreen();

    void showPercent(int percent);

private:
    Ref<ColorLayer> loadingLayer;
    Label* loadingLabel;
};

} // namespace game
