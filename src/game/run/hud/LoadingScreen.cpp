#include "game/run/hud/LoadingScreen.h"

#include "engine/animation/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

namespace game {

LoadingScreen::LoadingScreen(Node* parent) : layer(addColorLayer(parent, kBlack, {.z = 2000})) {
    audio::stopMusic();
    addSprite(layer, "gameScene/ui/loadingBg.jpg", {.at = kScreenCentre});
    label = addLabel(layer, fonts::arial(30), "0%", {.anchor = anchor::kBottomRight});
    label->setPosition(kScreenSize.width - label->getWidth() / 2, 30);

    auto* caption = addSprite(layer, "gameScene/ui/loading.png");
    caption->setPosition(880, label->getHeight() + caption->getHeight() / 2);
    Player::addFigure(layer, {.at = {880 + caption->getWidth(), label->getHeight()}, .scale = 0.6f})->setAnimation("0_run", true);
}

LoadingScreen::~LoadingScreen() {
    layer->removeFromParent();
}

void LoadingScreen::showPercent(int percent) {
    label->setText(fmt::format("{}%", percent));
}

} // namespace game
