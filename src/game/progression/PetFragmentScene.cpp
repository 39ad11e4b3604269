/*
 * Shows in a pop-up the row of fragments that the current character needs, with signs for the
 * levels listed for them. All of it is built once in the constructor; after that, onFrame() only
 * looks after the key hint and the closing by Ok or Back.
 */
#include "game/progression/PetFragmentScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/progression/views/Fragments.h"
#include "game/widgets/MirroredPanel.h"

namespace game {
namespace {

void addLevelSign(Node* board, float x, int level) {
    const float height = board->getHeight();
    addSprite(board, "talentScene/ui/fragArrow.png", {.at = {x, 0.55f * height}, .z = 2});
    auto* button = addSprite(board, "selectMapScene/ui/levelButton.png",
                             {.at = {x, 0.475f * height + 5}, .z = 2, .scale = 0.4f, .cascade = true});
    // Levels count from 0 but their pictures from 1, so level 0 shows 1.png.
    addSprite(button, fmt::format("selectMapScene/ui/{}.png", level + 1), {.at = button->getCentre()});
}

void addFragments(Node* board, int character) {
    constexpr float kScale = 0.6f;
    const std::vector<int> levels = fragmentLevels(character);
    for (int slot = 0; slot < fragmentsNeeded(character); ++slot) {
        auto* fragment = addSprite(board, fragmentPicture(character, slot), {.z = 2, .scale = kScale});
        // Slots are spaced by the scaled width, which is known only once the sprite exists. At a
        // width of 100 they stand 60 apart, so slot 2 is placed at 120 + 120 = 240.
        const float x = kScale * fragment->getWidth() * slot;
        fragment->setPosition(x + 120, 0.62f * board->getHeight());
        // There may be fewer levels than fragments; those left over get no sign.
        if (slot < std::ssize(levels)) addLevelSign(board, x + 110, levels[slot]);
    }
}

} // namespace

Ref<PetFragmentScene> PetFragmentScene::create() {
    return make<PetFragmentScene>();
}

// The key hint is added to frame, so frame must be declared before keyHint in the class.
PetFragmentScene::PetFragmentScene() : frame(addPopUp()), keyHint(addKeyHint(frame)) {
    auto* board = addMirroredPanel(frame, "talentScene/ui/fragmentTipsBg.png", {.at = {10, 50}});
    addFragments(board, Globe::playerType);
    addSprite(board, "talentScene/ui/fragmentTips.png",
              {.at = {board->getWidth() / 2, 0.29f * board->getHeight()}, .z = 2});
    keyHint->setPositionX(440);
    startInput();
}

void PetFragmentScene::onFrame(float) {
    if (closeWhenDone(frame)) return;
    // Presses during the pop-up's motion are ignored, and keyReset() drops them, so they do not
    // close it afterwards.
    if (!frame->hasRunningActions() && isAnyKeyPressed({RemoteKey::Ok, RemoteKey::Back})) removeTipsBg(frame);
    keyHint->setVisible(!frame->hasRunningActions() && !isClosing());
    keyReset();
}

} // namespace game
