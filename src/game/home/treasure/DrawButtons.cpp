/*
 * Builds the draw button and two smaller ones on the treasure panel, and redraws them when told
 * to. One marker is shared by all three and jumps to whichever is selected. The credits and the
 * wait are only displayed here; the caller supplies the numbers.
 */
#include "game/home/treasure/DrawButtons.h"

#include "game/foundation/Fonts.h"
#include "game/home/rules/DrawTexts.h"
#include "game/home/rules/PrizeWheel.h"
#include "game/widgets/SelectionMarker.h"

namespace game {
namespace {

// Animation numbers in the draw button's armature, as `play` takes them.
enum DrawButtonAnimation { kResting, kSelected };

// Indexed by the value of `DrawButton`, so the order here must follow that enum.
const std::array<Placement, 3> kMarkerPlaces{{{.at = DrawButtons::kDrawPlace, .scale = 0.8f},
                                              {.at = {815, 535}, .scale = 0.5f},
                                              {.at = {935, 535}, .scale = 0.5f}}};

} // namespace

DrawButtons::DrawButtons(Node* panel)
    : drawButton(addLoopingArmature(panel, "treasureScene/elements/UI_ButtonErnie.ExportJson", {.at = kDrawPlace})),
      marker(panel->addChild(make<SelectionMarker>(), {.z = 50, .visible = false})) {
    addSprite(panel, "treasureScene/ui/btn1.png", {.at = {816, 535}});
    auto* returnButton = addSprite(panel, "treasureScene/ui/btn2.png", {.at = {936, 535}});
    credits = addLabel(returnButton, fonts::wb(), "x0", {.at = {77, 0}, .anchor = anchor::kBottomLeft});

    auto* priceBoard = addSprite(panel, "treasureScene/ui/priceBg.png", {.at = {876, 460}});
    token = addSprite(priceBoard, "treasureScene/ui/token.png", {.at = {35, 20}});
    addLabel(token, fonts::wb27(), std::to_string(PrizeWheel::kDrawPrice), {.at = {80, 20}});
    freeLabel = addLabel(priceBoard, fonts::wb27(), "免费", {.at = {90, 20}});
    waitLabel = addLabel(panel, fonts::wb27(), "", {.at = {634, 100}, .scale = fonts::kCompact});
    // Starts in the free state; otherwise the token and the free label would both be visible.
    showWait(0);
}

void DrawButtons::select(std::optional<DrawButton> button) {
    // An empty `button` equals no value, so it also puts the draw button to rest.
    drawButton->play(button == DrawButton::Draw ? kSelected : kResting, false);
    marker->setVisible(button.has_value());
    if (button) marker->place(kMarkerPlaces[static_cast<int>(*button)]);
}

void DrawButtons::showCredits(int count) {
    credits->setText("x" + std::to_string(count));
}

void DrawButtons::showWait(int seconds) {
    waitLabel->setText(waitingText(seconds));
    // Exactly one of the two shows: a wait of 30 brings up the token with its price, a wait of 0
    // the free label.
    token->setVisible(seconds != 0);
    freeLabel->setVisible(seconds == 0);
}

} // namespace game
