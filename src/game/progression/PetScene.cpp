/*
 * Runs the ring of pets frame by frame, from its opening fan to its folding away. While it runs, a
 * frame steps the ring, redraws the pets and animates the front one; then either an open panel or
 * the browsing code gets the keys. One index ties `buttons`, `walkers`, `petData` and the ring
 * together, and `ring.front()` is the pet that the keys act on. Presses are cleared at the end of
 * the frame, after their readers have run.
 */
#include "game/progression/PetScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/home/MainScene.h"
#include "game/progression/views/FeedPanel.h"
#include "game/progression/views/PetButton.h"
#include "game/widgets/Motions.h"
#include "game/widgets/SelectionMarker.h"

#include <fmt/core.h>

#include <utility>

namespace game {
namespace {

/// The ring fans out and folds up this much faster than it turns.
constexpr float kFanPace = 3;

constexpr int kFramesBetweenExpressions = 500;
constexpr int kExpressionFrames = 180;
constexpr int kFramesBetweenTricks = 50;

// A walker's animations.
constexpr int kWalk = 0;
constexpr int kTrick = 1;

} // namespace

Ref<PetScene> PetScene::create() {
    return make<PetScene>();
}

PetScene::PetScene() : ring({.scales = {1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, .pace = kFanPace}) {
    addPublicBg();
    petIndex = kNoPet;
    ring.land();
    for (int pet = 0; pet < kKeptPetCount; ++pet) addPet(pet);
    ring.stack();

    heart = addSprite(this, "petScene/elements/xin.png", {.at = {490, 490}, .z = 1});
    moodBar = addProgress(heart, "petScene/elements/tiao.png", ProgressTimer::Kind::Bar,
                          {.at = {66, 17}, .anchor = anchor::kBottomLeft});
    marker = addSprite(this, "mainScene/ui/index.png", {.at = SelectionMarker::kRingFront, .z = 7, .visible = false});
    marker->runAction(glow());
    addPanels();
    showPets();
    startInput();
}

void PetScene::addPet(int pet) {
    ring.add(buttons.emplace_back(addChild(make<PetButton>(pet))));
    walkers.push_back(addArmature(this, fmt::format("petScene/elements/pet{}.ExportJson", pet + 1),
                                  {.at = {640, 210}, .z = 7, .anchor = anchor::kBottom, .scale = 0.9f}));
}

// Runs on each frame of the Running phase, so a change that `choose()` or a feeding makes to the
// pets needs no redraw of its own.
void PetScene::showPets() {
    for (int pet = 0; pet < kKeptPetCount; ++pet) {
        const bool isInFront = pet == ring.front();
        buttons[pet]->refresh(petData[pet], isInFront);
        walkers[pet]->setVisible(isInFront);
        if (!isInFront) walkers[pet]->stop();
    }
    heart->setVisible(selected().isOwned);
    moodBar->setPercentage(selected().shownMood);
}

void PetScene::onFrame(float) {
    switch (phase) {
    case Phase::Entering:
        if (!ring.step()) break;
        // The ring opened at `kFanPace`; the player's turns go at the plain pace.
        ring.setPace(1);
        phase = Phase::Running;
        break;
    case Phase::Running: run(); break;
    case Phase::Leaving:
        if (ring.step()) showScene<MainScene>();
        break;
    }
    keyReset();
}

void PetScene::run() {
    const bool isAtRest = ring.step();
    marker->setVisible(isAtRest);
    showPets();
    animateSelectedPet();
    if (panelState != PanelState::Browsing)
        stepPanels();
    else if (!feedPanel->hasRunningActions() && !effect->hasRunningActions())
        browse(isAtRest);
}

void PetScene::animateSelectedPet() {
    MyArmature* walker = walkers[ring.front()];
    if (--untilTrick <= 0) {
        untilTrick = kFramesBetweenTricks;
        if (Globe::getRandom(2) == 0) walker->play(kTrick, false);
    }
    // A trick plays once, and the looping walk takes over when it is complete.
    if (walker->isComplete()) walker->play(kWalk, true);

    using enum PetButton::Expression;
    PetButton* button = buttons[ring.front()];
    // An expression that starts at frame 0 is cleared at frame 180, and the next starts at frame
    // 500. The clearing count runs on below zero, so it clears once. `finishFeeding()` sets
    // `untilExpression` to 0 to bring the next one forward.
    if (--untilExpression <= 0) {
        untilExpression = kFramesBetweenExpressions;
        untilExpressionEnds = kExpressionFrames;
        // Hunger comes first and leaves `isHappy` set for a later expression.
        if (selected().isHungry())
            button->express(Hungry);
        else if (std::exchange(isHappy, false))
            button->express(Happy);
        else
            button->express(Globe::getRandom(2) == 0 ? Humming : Sleepy);
    } else if (--untilExpressionEnds == 0) {
        button->express(std::nullopt);
    }
}

void PetScene::browse(bool isAtRest) {
    if (selected().isOwned) selected().raiseShownMood();
    if (isAtRest && isKeyPressed(RemoteKey::Back)) {
        // `run()`, which sets the marker's visibility, is not called in the Leaving phase.
        marker->setVisible(false);
        ring.setPace(kFanPace);
        ring.foldAway();
        phase = Phase::Leaving;
    } else if (isKeyPressed(RemoteKey::Right)) {
        ring.turnRight();
    } else if (isKeyPressed(RemoteKey::Left)) {
        ring.turnLeft();
    } else if (isKeyPressed(RemoteKey::Ok)) {
        choose();
    }
}

// OK gives a new pet, which also follows and gets the effect; makes an owned pet follow; or offers
// food to the follower. From a new pet to the foods takes three presses: summon, close the effect,
// open the panel.
void PetScene::choose() {
    if (selected().isFollowing) {
        feedPanel->runAction(popIn());
        panelState = PanelState::FeedPanel;
        return;
    }
    // One pet follows at a time, so the former follower is dropped in the same pass.
    for (KeptPet& pet : petData) pet.isFollowing = &pet == &selected();
    // Sets ownership and tests its former value in one step, so the effect is for a new pet alone.
    if (std::exchange(selected().isOwned, true)) return;
    showOnEffect(fmt::format("petScene/icon/pet{}.png", ring.front() + 1));
    panelState = PanelState::SummonEffect;
}

} // namespace game
