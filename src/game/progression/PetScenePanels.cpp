// What opens over the ring of pets: the glory round a new pet or a food, and the choice of foods.

#include "game/progression/PetScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/MyArmature.h"
#include "game/progression/views/FeedPanel.h"
#include "game/widgets/Motions.h"

#include <utility>

namespace game {
namespace {

constexpr int kDimOpacity = 200;
// From 0, steps of 25 reach 200 on the eighth frame.
constexpr int kDimStep = 25;
constexpr int kDimmingZ = 10;

} // namespace

// The effect and the foods wait at scale 0 until they are popped in. Their heights put them above
// the dimming, which itself lies above the walkers at 7.
void PetScene::addPanels() {
    dimming = addColorLayer(this, kBlack, {.z = kDimmingZ, .opacity = 0});
    effect = addLoopingArmature(this, "petScene/ui/UI_huode.ExportJson", {.at = kScreenCentre, .z = 16, .scale = 0});
    feedPanel = addChild(make<FeedPanel>(), {.at = kScreenCentre, .z = 100, .scale = 0});
}

// A food in flight takes the whole frame. Otherwise a key counts only when the screen is dark and
// both pops are over, so one panel cannot take a press while another is still leaving.
void PetScene::stepPanels() {
    if (thrownFood) {
        if (!thrownFood->hasRunningActions()) finishFeeding();
        return;
    }
    if (!darken() || feedPanel->hasRunningActions() || effect->hasRunningActions()) return;
    if (panelState == PanelState::FeedPanel) return readFeedKeys();
    if (!isKeyPressed(RemoteKey::Ok)) return;

    effect->runAction(popOut());
    // After a feeding the screen stays dark until the food has landed; after a summoning it
    // brightens at once.
    panelState == PanelState::AfterFeeding ? throwFood() : brighten(0.5f);
}

/// One frame of dimming; says whether it is dark.
bool PetScene::darken() {
    // Stops a fade left by `brighten()`, which would work against the steps here.
    dimming->stopAllActions();
    dimming->setOpacity(std::min(dimming->getOpacity() + kDimStep, kDimOpacity));
    return dimming->getOpacity() == kDimOpacity;
}

// Browsing is set at once while the fade still runs. `run()` waits for the pops, not for the fade.
void PetScene::brighten(float seconds) {
    dimming->runAction(fadeOut(seconds));
    panelState = PanelState::Browsing;
}

void PetScene::showOnEffect(std::string_view picture) {
    // Pets and foods share this node, so the last picture has to go first.
    effect->removeAllChildren();
    addSprite(effect, picture, {.at = {0, 25}});
    effect->runAction(popIn());
}

void PetScene::readFeedKeys() {
    if (isKeyPressed(RemoteKey::Right)) {
        feedPanel->moveSelection(1);
    } else if (isKeyPressed(RemoteKey::Left)) {
        feedPanel->moveSelection(-1);
    } else if (isKeyPressed(RemoteKey::Ok)) {
        feedPanel->pressSelected();
        feedPanel->runAction(popOut());
        // The pet is fed here, before the show. `throwFood()` and `finishFeeding()` ask the panel
        // for the selection again, so it must not change until then.
        selected().feed(feedPanel->selected());
        showOnEffect(FeedPanel::foodPicture(feedPanel->selected()));
        panelState = PanelState::AfterFeeding;
    } else if (isKeyPressed(RemoteKey::Back)) {
        feedPanel->runAction(popOut());
        brighten(0.5f);
    }
}

void PetScene::throwFood() {
    thrownFood = addSprite(this, FeedPanel::foodPicture(feedPanel->selected()), {.at = {740, 460}, .z = kDimmingZ});
    // The food comes down 100 above the foot of the walker at (640, 210), shrinking to nothing on
    // the way.
    thrownFood->runAction(spawn(jumpTo(0.5f, {640, 310}, 300, 1), scaleTo(0.5f, 0)));
}

void PetScene::finishFeeding() {
    // Clears the pointer as the node goes, so that `stepPanels()` does not touch it again.
    std::exchange(thrownFood, nullptr)->removeFromParent();
    brighten(0.2f);
    isHappy = true;
    // Takes effect on the next frame, because `run()` animates the pet before it steps the panels.
    untilExpression = 0;

    auto* gain = addLabel(this, fonts::comic(30), FeedPanel::gainText(feedPanel->selected()),
                          {.at = kScreenCentre, .z = kDimmingZ, .color = kGreen});
    gain->runAction(
        sequence(spawn(jumpTo(2, {790, 510}, 100, 1), fadeOut(2)), call([gain] { gain->removeFromParent(); })));
}

} // namespace game
