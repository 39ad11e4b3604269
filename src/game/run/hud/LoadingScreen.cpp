/*
 * Covers the parent with a black layer that carries a background, a percentage and a running
 * figure, and silences the music. The layer lives as long as the object: the constructor adds it
 * and the destructor takes it off.
 */
#include "game/run/hud/LoadingScreen.h"

#include "engine/animation/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

namespace game {

LoadingScreen::LoadingScreen(Node* parent) : loadingLayer(addColorLayer(parent, kBlack, {.z = 2000})) {
    audio::stopMusic();
    addSprite(loadingLayer, "gameScene/ui/loadingBg.jpg", {.at = kScreenCentre});
    loadingLabel = addLabel(loadingLayer, fonts::arial(30), "0%", {.anchor = anchor::kBottomRight});
    // The width is measured while the text is "0%". The label is anchored at its right, so longer
    // figures grow to the left and stay on the screen.
    loadingLabel->setPosition(kScreenSize.width - loadingLabel->getWidth() / 2, 30);

    auto* loadingSprite = addSprite(loadingLayer, "gameScene/ui/loading.png");
    loadingSprite->setPosition(880, loadingLabel->getHeight() + loadingSprite->getHeight() / 2);
    Player::addFigure(loadingLayer, {.at = {880 + loadingSprite->getWidth(), loadingLabel->getHeight()}, .scale = 0.6f})
        ->setAnimation("0_run", true);
}

LoadingScreen::~LoadingScreen() {
    loadingLayer->removeFromParent();
}

void LoadingScreen::showPercent(int percent) {
    loadingLabel->setText(fmt::format("{}%", percent));
}

} // namespace game
