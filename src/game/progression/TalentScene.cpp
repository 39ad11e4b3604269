/*
 * Runs the talent screen, a ring of three entries: training, magic and the pet. The ring flies in,
 * is browsed and flies out again; while it is browsed, a second stage handles level-ups and
 * notices. Training happens on this screen, and the other two entries open overlays. A newcomer is
 * led to the one entry that her lesson names, by turns that the screen makes itself, and keys for
 * turning or going back do nothing for her.
 */
#include "game/progression/TalentScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/progression/StudyMagicScene.h"
#include "game/progression/TalentActiveScene.h"
#include "game/progression/rules/NewcomerLesson.h"
#include "game/progression/rules/Training.h"
#include "game/progression/views/Fanfare.h"
#include "game/progression/views/TalentBoard.h"
#include "game/setup/SelectMapScene.h"
#include "game/widgets/MenuDecoration.h"
#include "game/widgets/Motions.h"
#include "game/widgets/RisingNotice.h"
#include "game/widgets/SelectionMarker.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

// Values of the level-up countdown.
constexpr int kLevelUpFrames = 200;
// The count falls from 200, so the banner leaves after 120 frames and the glow starts after 140.
// The star lights one frame after the glow ends.
constexpr int kBannerLeavesAt = 80;
constexpr int kGlowStartsAt = 60;
constexpr int kGlowEndsAt = 3;
constexpr int kStarLightsAt = 2;

} // namespace

Ref<TalentScene> TalentScene::create() {
    return make<TalentScene>();
}

TalentScene::TalentScene()
    : character(Globe::playerType), talentKindIndex(propIndex[character]),
      ring({.scales = {1, 0.7f, 0.4f, 0.5f, 0.6f}}, static_cast<int>(TalentEntry::Magic)) {
    addPublicBg();
    initTalentLayout();
    if (MainScene::m_bIsNewHand) planNewcomerTurn();
}

// The ring starts at Magic, so a lesson in training needs one turn to the left and a lesson with
// the pet one to the right. A lesson in magic needs none.
void TalentScene::planNewcomerTurn() {
    lesson = newcomerLesson(character);
    StudyMagicScene::m_bCanKeyLeft = lesson == TalentEntry::Training;
    turnsRightByItself = lesson == TalentEntry::Pet;
}

void TalentScene::onEntered() {
    startInput();
    ring.flyIn({Ring::inTurn(0.15f), 0.7f, 0.4f});
    board->runAction(fadeIn(1));
    resumeMenuMusic();
}

void TalentScene::onFrame(float) {
    switch (state) {
    case CarouselState::Intro:
        if (landRing(ring, marker)) state = CarouselState::Browse;
        break;
    case CarouselState::Browse:
        if (stepRing(ring, marker)) browse();
        break;
    case CarouselState::LeaveToMenu:
        // Waits for the ring to finish flying out before the scene changes.
        if (!ring.isAnimating()) showScene<MainScene>();
        break;
    }
    keyReset();
}

void TalentScene::browse() {
    // Repeated while browsing, since the front button changes with a turn; it has to lie above the
    // hint, which is one below this height.
    ring.button(ring.front())->setZOrder(NewcomerPointer::kButtonZ);
    if (MainScene::m_bIsNewHand) guideNewcomer();
    updatePriceTags();
    // A newcomer cannot go back by herself, so she is taken back when there is nothing that she can pay for.
    if (MainScene::m_bIsNewHand ? !lesson : isKeyPressed(RemoteKey::Back)) return leave();

    switch (stage) {
    case TalentStage::Choose:
        readKeys();
        refreshEntry();
        break;
    case TalentStage::LevelUpAnimation: countDownLevelUp(); break;
    case TalentStage::MaxLevelNotice:
        if (!maxLevelNotice->isShowing()) stage = TalentStage::Choose;
        break;
    case TalentStage::NewcomerLeaving: break;
    }
}

void TalentScene::guideNewcomer() {
    // Runs until the lesson's entry is in front, and then once: the pointer marks that it is done.
    if (pointer || selected() != lesson) return;
    pointer.emplace(this);
    if (lesson == TalentEntry::Training)
        trainingHint = addSprite(this, "talentScene/ui/spritetrainning.png",
                                 {.at = marker->getPosition() + Vec2{-240, 75}, .z = NewcomerPointer::kButtonZ - 1});
}

// Turns that the screen makes itself share the path of the keys. Each request is cleared before
// its turn, so it turns the ring once. Pet is the right end and Training the left, so the ring
// does not go round past them.
void TalentScene::readKeys() {
    const bool mayTurn = !MainScene::m_bIsNewHand;
    if (turnsRightByItself || (mayTurn && isKeyPressed(RemoteKey::Right))) {
        turnsRightByItself = false;
        if (selected() != TalentEntry::Pet) turn(true);
    } else if (StudyMagicScene::m_bCanKeyLeft || (mayTurn && isKeyPressed(RemoteKey::Left))) {
        StudyMagicScene::m_bCanKeyLeft = false;
        if (selected() != TalentEntry::Training) turn(false);
    } else if (isKeyPressed(RemoteKey::Ok)) {
        choose();
    }
}

void TalentScene::turn(bool toRight) {
    toRight ? ring.turnRight() : ring.turnLeft();
    recordIndex = ring.front();
    isTipShown = false;
    Globe::playEffect(sound::kSelect);
    // The board and the tip belong to the entry just left, so they are reset before the new one is
    // refreshed.
    board->clearArray();
    updateSkillIcons();
}

void TalentScene::choose() {
    Globe::playEffect(sound::kClick);
    switch (selected()) {
    case TalentEntry::Training: return startTraining();
    case TalentEntry::Magic: return openOverlay(StudyMagicScene::create());
    case TalentEntry::Pet: return openOverlay(TalentActiveScene::create());
    }
}

void TalentScene::leave() {
    Globe::playEffect(sound::kCancel);
    // Slots 0 to 3 get 0, 0.2, 0.4 and 0.6, and later slots share 0.6.
    ring.flyOut({[](int slot) { return std::min(slot, 3) * 0.2f; }, 0.4f, 0.7f});
    marker->fadeAway();
    board->fadeAway();
    state = CarouselState::LeaveToMenu;
}

// At the top level a notice is shown and nothing is trained. Otherwise `train()` gives an empty
// result when no training took place, and the screen stays as it was.
void TalentScene::startTraining() {
    if (isAtMaxLevel(character)) {
        talentKindIndex = TalentBoard::kNoMorePreviews;
        maxLevelNotice->show();
        stage = TalentStage::MaxLevelNotice;
        return;
    }
    const auto training = train(character);
    if (!training) return;

    board->clearArray();
    board->refresh(true);
    if (training->attribute) {
        talentKindIndex = *training->attribute;
        // Comes after the refresh, which would light the new star at once. The star is held back
        // until the refresh at `kStarLightsAt`.
        board->holdBackNewStar(talentKindIndex);
        if (pointer) pointer->hide();
        if (trainingHint) trainingHint->setVisible(false);
    }
    // Without a new attribute the index keeps its earlier value; a negative one means that there
    // is no level-up to show.
    if (talentKindIndex < 0) return;
    playFanfare(levelUpBanner);
    countdown = kLevelUpFrames;
    stage = TalentStage::LevelUpAnimation;
}

void TalentScene::countDownLevelUp() {
    switch (--countdown) {
    case kBannerLeavesAt: levelUpBanner->runAction(popOut()); break;
    case kGlowStartsAt:
        board->showStarGlow(true);
        Globe::playEffect("music/sfx_ui_getgem.ogg");
        break;
    case kGlowEndsAt: board->showStarGlow(false); break;
    case kStarLightsAt: board->refresh(true); break;
    }
    if (countdown == 0) finishLevelUp();
}

void TalentScene::finishLevelUp() {
    board->levelUpTip(talentKindIndex);
    Globe::playEffect(fmt::format("music/sfx_dialog_levelup_{}.ogg", character + 1));
    // A newcomer gets a stage that reads no keys, so she cannot start anything while the scene
    // fades.
    stage = MainScene::m_bIsNewHand ? TalentStage::NewcomerLeaving : TalentStage::Choose;
    if (stage == TalentStage::Choose) return;

    // Guidance ends only if the first main task is completed too; it is ended before the save.
    // Either way she goes back to the main scene.
    if (SelectMapScene::mainTaskCompleted[0]) {
        MainScene::endGuidance();
        HttpUtils::getInstance().saveGameData(GameData::Tutorial);
    }
    showScene<MainScene>(Transition::Fade);
}

} // namespace game
