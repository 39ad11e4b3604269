/*
 * Shows a ranking board as one of two layers, the panel or the banner, and corrects both for the
 * scale the whole node is given. comeForward and stepBack swap the layers, and animate works out
 * the correction from the current scale.
 */
#include "game/home/rankings/RankBoard.h"

#include "engine/scene/Build.h"
#include "game/widgets/MirroredPanel.h"

#include <fmt/core.h>

#include <cmath>

namespace game {

RankBoard::RankBoard(std::string_view name, bool isInFront)
    : face(addNode(this, {.visible = isInFront, .cascade = true})),
      banner(addSprite(this, fmt::format("rankScene/ui/{}Icon.png", name),
                       {.opacity = isInFront ? 0 : kOpaque, .cascade = true})) {
    addMirroredPanel(face, "rankScene/ui/rankBg.png", {.cascade = true});
    addMirroredPanel(face, "rankScene/ui/elt0.png", {.at = {0, 250}, .cascade = true});
    addSprite(face, fmt::format("rankScene/ui/{}.png", name), {.at = {0, 250}, .z = 2});
    addMirroredPanel(banner, "rankScene/ui/elt0.png",
                     {.at = banner->getCentre() - Vec2{0, 180}, .scale = 0.34f, .cascade = true});
    setAnimated(true);
}

void RankBoard::comeForward() {
    face->setVisible(true);
    // A fade begun by stepBack may still be running and would raise the opacity again.
    banner->stopAllActions();
    banner->setOpacity(0);
}

void RankBoard::stepBack(float seconds) {
    face->setVisible(false);
    banner->runAction(fadeIn(seconds));
}

/// The ring shrinks a board evenly. The panel is to keep most of its height, as if it turned, and the banner its size.
void RankBoard::animate(float) {
    constexpr float kBackHeight = 0.8471f;

    // 0 at the back, 1 in front. At scale 0.3409 the face gets 0.8471 / 0.3409, about 2.48, and so
    // shows 0.8471 of its height.
    const float nearness = (getScale() - kBackScale) / (1 - kBackScale);
    face->setScaleY(std::lerp(kBackHeight, 1.0f, nearness) / getScale());
    banner->setScale(1 / getScale());
}

} // namespace game
