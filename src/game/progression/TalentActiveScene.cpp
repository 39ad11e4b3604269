/*
 * Runs the panel that summons a heroine's pet and the flight that follows. The stages go from the
 * pet's entrance to idle key reading; a summoning then leads through darkening, landing and the
 * return flight. Each step is polled once a frame and moves on when its animation reports that it
 * is done. The pet belongs to the profile before the flight starts, so the later stages only show
 * it. At the end a newcomer goes to the main scene, and others see the panel close over the talent
 * screen.
 */
#include "game/progression/TalentActiveScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/home/MainScene.h"
#include "game/progression/TalentScene.h"
#include "game/progression/views/Fragments.h"
#include "game/progression/views/PetFlight.h"
#include "game/progression/views/TopUpBar.h"
#include "game/widgets/CharacterBoard.h"
#include "game/widgets/MirroredPanel.h"
#include "game/widgets/Motions.h"
#include "game/widgets/RisingNotice.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

#include <utility>

namespace game {
namespace {

/// The landed pet calls this often, and cannot be sent away before its first call.
constexpr int kFramesBetweenCalls = 270;

// Turns one way, twice as far back, and then home, so the loop has no jump. With 0.4 and 8 it goes
// to 8 degrees, to -8 and back to 0 in 1.6 seconds.
void swingSprite(Node* sprite, float seconds, float degrees) {
    sprite->runAction(
        loop(rotateBy(seconds, degrees), rotateBy(2 * seconds, -2 * degrees), rotateBy(seconds, degrees)));
}

} // namespace

Ref<TalentActiveScene> TalentActiveScene::create() {
    return make<TalentActiveScene>();
}

TalentActiveScene::TalentActiveScene() : character(Globe::playerType), frame(addTipsBg(4)), keyHint(addKeyHint(frame)) {
    addSprite(frame, "talentScene/ui/titleActive.png", {.at = {20, 170}});
    addPetCard();
    addSkillCard();
    topUp = frame->addChild(make<TopUpBar>("补足精灵碎片"));
    ownedNotice =
        addChild(make<RisingNotice>(fmt::format("{}已经召唤出来保护你了，{}放心吧!", Pet::petName[character][1],
                                                Player::playerName[1][character])),
                 {.at = kScreenCentre, .z = 21});
    // Needs the fragments and the top-up bar, so it comes after the cards and the bar are built.
    updateResult();
    playVoice();
}

void TalentActiveScene::addPetCard() {
    auto* card = addMirroredPanel(frame, "talentScene/ui/leftBg.png", {.at = {-250, -30}});
    const auto [width, height] = card->getContentSize();
    addSprite(card, "talentScene/ui/tokenprice0.png", {.at = {0.5f * width, 0.3f * height}, .z = 2});
    addLoopingArmature(card, "talentScene/ui/xuanzhuan.ExportJson", {.at = card->getCentre()});
    // Starts unseen; `onEntered()` fades it in.
    pet = addSprite(card, fmt::format("talentScene/icon/{}.png", Pet::petName[character][0]),
                    {.at = {0.55f * width, 0.52f * height}, .z = 2, .anchor = {0.5f, 0.4f}, .opacity = 0});
}

void TalentActiveScene::addSkillCard() {
    auto* card = addMirroredPanel(frame, "talentScene/ui/rightBg.png", {.at = {140, -30}});
    const auto [width, height] = card->getContentSize();
    skillIcon = addSprite(card, CharacterBoard::skillIcon(character, CharacterBoard::kPetSkill, true),
                          {.at = {0.18f * width, 0.63f * height}});
    skillIcon->runAction(pulse(1.1f, 1.2f));
    // A child of the icon, so it pulses with it and goes when `summon()` clears the icon's
    // children.
    addSprite(skillIcon, "talentScene/elements/guangquan.png", {.at = skillIcon->getCentre()});
    // Lines go down by 0.05 of the card's height: 0.65, 0.6, 0.55 and so on.
    for (int line = 0; const std::string_view bonus : Pet::skillDes[character])
        addLabel(card, fonts::wb27(), bonus,
                 {.at = {0.4f * width, (0.65f - 0.05f * line++) * height}, .anchor = anchor::kLeft});

    addSprite(card, "talentScene/ui/needTitle.png", {.at = {0.2f * width, 0.49f * height}});
    for (int slot = 0; slot < fragmentsNeeded(character); ++slot) {
        auto* fragment = addSprite(card, fragmentPicture(character, slot), {.z = 2, .scale = 0.5f});
        // The pictures are drawn at half size, so a step of half their width sets them edge to
        // edge. With pictures 100 wide, slot 2 stands at 120 + 2 * 50 = 220.
        fragment->setPosition(120 + slot * 0.5f * fragment->getWidth(), 0.36f * height);
        fragments.push_back(fragment);
    }
}

void TalentActiveScene::updateResult() {
    // Relies on `fragments` being in slot order, as `addSkillCard()` fills it.
    for (int slot = 0; Sprite * fragment : fragments) fragment->setTexture(fragmentPicture(character, slot++));
    // A newcomer is shown a price of 0, whatever she lacks.
    topUp->showPrice(MainScene::m_bIsNewHand ? 0 : priceOfMissingFragments(character));
}

void TalentActiveScene::playVoice() const {
    Globe::playEffect(fmt::format("music/sfx_dialog_pet_{}.ogg", character + 1));
}

void TalentActiveScene::onEntered() {
    startInput();
    // The pet fades in, squashes down by 40 and springs back, 0.7 seconds in all. The Entering
    // stage waits for this, because the swing that follows would otherwise run on top of it.
    pet->runAction(sequence(fadeIn(0.1f), spawn(moveBy(0.3f, {0, -40}), scaleTo(0.3f, 1, 0.8f)),
                            spawn(moveBy(0.3f, {0, 40}), scaleTo(0.3f, 1))));
}

void TalentActiveScene::onFrame(float) {
    if (closeWhenDone(frame)) return;
    switch (stage) {
    case Stage::Entering:
        if (pet->hasRunningActions()) break;
        swingSprite(pet, 0.4f, 8);
        stage = Stage::Idle;
        break;
    case Stage::Idle:
        if (!frame->hasRunningActions() && !isClosing()) readKeys();
        break;
    case Stage::Darkening:
        if (!flight->isReady()) break;
        flight->takeOff();
        // Set at take-off, not at landing: the stage then waits for `hasLanded()`.
        stage = Stage::Landed;
        break;
    case Stage::Landed:
        if (flight->hasLanded()) admire();
        break;
    case Stage::Returning:
        if (flight->hasArrived()) finishSummoning();
        break;
    case Stage::OwnedNotice:
        if (!ownedNotice->isShowing()) stage = Stage::Idle;
        break;
    // Does nothing while the fade to the main scene runs, so the change of scene is asked for
    // once.
    case Stage::Left: break;
    }
    keyReset();
}

void TalentActiveScene::readKeys() {
    // A newcomer cannot go back, so she does not see the hint.
    keyHint->setVisible(!MainScene::m_bIsNewHand);
    if (isKeyPressed(RemoteKey::Ok)) {
        summon();
    } else if (!MainScene::m_bIsNewHand && isKeyPressed(RemoteKey::Back)) {
        Globe::playEffect(sound::kCancel);
        keyHint->setVisible(false);
        removeTipsBg(frame);
    }
}

// One press gives one result. A top-up refreshes the fragments and the price and stays idle, so
// the summoning itself takes another press; when the price is too high nothing changes but the
// click is heard.
void TalentActiveScene::summon() {
    Globe::playEffect(sound::kClick);
    switch (summonPet(character)) {
    case Purchase::NothingLeft:
        playVoice();
        ownedNotice->show();
        stage = Stage::OwnedNotice;
        break;
    case Purchase::TooDear: break;
    case Purchase::ToppedUp: updateResult(); break;
    case Purchase::Made:
        skillIcon->stopAllActions();
        skillIcon->setScale(1);
        skillIcon->removeAllChildren();
        keyHint->setVisible(false);
        shrinkTipsBg(frame);
        // Added to the scene and not to the frame, which has just been told to shrink.
        flight = addChild(make<PetFlight>(character), {.z = 20});
        Globe::playEffect("music/sfx_ui_getpet.ogg");
        stage = Stage::Darkening;
        break;
    }
}

// Counts frames from the landing. The pet frolics on frame 1 and calls on frames 270, 540 and so
// on; keys count from frame 271. Earlier presses are not kept, since `onFrame()` clears them each
// time.
void TalentActiveScene::admire() {
    if (++framesSinceLanding == 1) flight->frolic();
    if (framesSinceLanding % kFramesBetweenCalls == 0) playVoice();
    if (framesSinceLanding <= kFramesBetweenCalls) return;
    if (!isAnyKeyPressed({RemoteKey::Ok, RemoteKey::Back, RemoteKey::Menu})) return;
    // The pet flies to its place on the talent screen, or to the middle of the screen when there
    // is no such sprite.
    flight->sendTo(TalentScene::petSprite ? TalentScene::petSprite->getPosition() : kScreenCentre);
    stage = Stage::Returning;
}

void TalentActiveScene::finishSummoning() {
    if (MainScene::m_bIsNewHand) {
        stage = Stage::Left;
        return showScene<MainScene>(Transition::Fade);
    }
    // The flying pet is removed as the talent screen's own sprite appears, so one takes the
    // other's place.
    std::exchange(flight, nullptr)->removeFromParent();
    if (TalentScene::petSprite) TalentScene::petSprite->setVisible(true);
    beginClosing();
    // Idle reads no keys here, because the panel is already closing.
    stage = Stage::Idle;
}

} // namespace game
