/*
 * Drives the panel on which a skill is bought and then shown as learned. Idle frames refresh the
 * panel and read keys; a purchase starts a countdown that times the banner, the icon and the
 * sounds, and then the next skill is marked. The skill is bought before the show begins, so the
 * countdown only reveals it. A newcomer's first skill ends in a new talent screen instead of a
 * return to the panel.
 */
#include "game/progression/StudyMagicScene.h"

#include "game/home/MainScene.h"
#include "game/progression/TalentScene.h"
#include "game/progression/rules/SkillStudy.h"
#include "game/progression/views/Fanfare.h"
#include "game/widgets/CharacterBoard.h"
#include "game/widgets/RisingNotice.h"

#include <fmt/core.h>

namespace game {
namespace {

// Values of the learning countdown.
constexpr int kLearningFrames = 240;
// The count falls from 240, so the banner leaves after 120 frames, the icon lights after 140 and
// the kindling ends after 227.
constexpr int kBannerLeavesAt = 120;
constexpr int kIconLightsAt = 100;
constexpr int kKindlingEndsAt = 13;

} // namespace

Ref<StudyMagicScene> StudyMagicScene::create() {
    return make<StudyMagicScene>();
}

void StudyMagicScene::onFrame(float) {
    if (closeWhenDone(frame)) return;
    switch (stage) {
    case Stage::Idle:
        // Repeated while idle to follow the profile. The Learning stage leaves it out, since it
        // would light the new icon before its moment.
        updateResult();
        if (!frame->hasRunningActions() && !isClosing()) readKeys();
        break;
    case Stage::Learning: countDownLearning(); break;
    case Stage::MaximumNotice:
        if (!maximumNotice->isShowing()) stage = Stage::Idle;
        break;
    }
    keyReset();
}

void StudyMagicScene::readKeys() {
    keyHint->setVisible(true);
    if (isKeyPressed(RemoteKey::Ok)) {
        study();
    } else if (!MainScene::m_bIsNewHand && isKeyPressed(RemoteKey::Back)) {
        Globe::playEffect(sound::kCancel);
        keyHint->setVisible(false);
        removeTipsBg(frame);
    }
}

void StudyMagicScene::study() {
    Globe::playEffect(sound::kClick);
    // Read before the purchase, which can change the skill on offer.
    const int skill = skillOnOffer(character);
    const Purchase purchase = studySkill(character);
    if (purchase == Purchase::NothingLeft) {
        maximumNotice->show();
        stage = Stage::MaximumNotice;
    } else if (purchase == Purchase::Made) {
        // The icon goes dark, to be lit in due course.
        Sprite* icon = cards[skill].icon;
        icon->stopAllActions();
        icon->setScale(1);
        icon->setTexture(CharacterBoard::skillIcon(character, skill, false));
        halo->setVisible(false);
        kindling->setPosition(cards[skill].body->getPosition() + Vec2{110, 80});
        playFanfare(banner);
        countdown = kLearningFrames;
        stage = Stage::Learning;
    }
}

void StudyMagicScene::countDownLearning() {
    switch (--countdown) {
    case kBannerLeavesAt: banner->runAction(popOut()); break;
    case kIconLightsAt:
        // The new skill already counts as learned, so this lights its icon.
        updateResult();
        Globe::playEffect("music/sfx_ui_skill.ogg");
        kindling->setVisible(true);
        kindling->play(0, false);
        break;
    case kKindlingEndsAt:
        kindling->setVisible(false);
        Globe::playEffect(fmt::format("music/sfx_dialog_skill_{}.ogg", character + 1));
        break;
    }
    if (countdown == 0) finishLearning();
}

void StudyMagicScene::finishLearning() {
    initResult();
    TalentScene::isSkillLevelUp = true;
    stage = Stage::Idle;
    // Goes on only for a newcomer with exactly one skill; others stay on the panel.
    if (!MainScene::m_bIsNewHand || skillsLearned(character) != 1) return;

    // `initResult()` has just put the halo round the next skill.
    halo->setVisible(false);
    m_bCanKeyLeft = true;
    unscheduleUpdate();
    showScene<TalentScene>(Transition::Fade);
}

} // namespace game
