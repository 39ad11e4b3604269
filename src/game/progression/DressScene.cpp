/*
 * Runs the costume carousel, up to the press that chooses a costume. The constructor builds the
 * ring, the figure and the effects of a change, which stay hidden until needed. onFrame() then
 * steps the outer state, and while browsing also the inner stage, whose countdowns and notices
 * must end before keys are read again. Each browsing frame refreshes the price tags, board and
 * figure from the ring's front and the player's tables, so the handlers only change data and never
 * redraw these.
 */
#include "game/progression/DressScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/foundation/SpineUtils.h"
#include "game/home/MainScene.h"
#include "game/progression/rules/Costumes.h"
#include "game/progression/views/DressBoard.h"
#include "game/setup/SelectRoleScene.h"
#include "game/widgets/MenuDecoration.h"
#include "game/widgets/Motions.h"
#include "game/widgets/PriceTag.h"
#include "game/widgets/RisingNotice.h"
#include "game/widgets/SelectionMarker.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int kCharacterWithOneDress = 4;

// Values of the countdown after a turn.
constexpr int kTurnFrames = 30;
// Counted down from 30, this is reached on the 20th frame after a turn.
constexpr int kTriesItOnAt = 10;

} // namespace

Ref<DressScene> DressScene::create() {
    return make<DressScene>();
}

// The members initialise in the order of their declaration: character picks the worn costume, and
// that becomes the ring's starting position. Reordering them in the class would read values not
// yet set.
DressScene::DressScene()
    : character(Globe::playerType), shownAsWorn(Player::playerDressID[character]),
      ring({.scales = {1, 0.85f, 0.6f, 0.4f, 0.2f, 0.5f, 0.8f}}, shownAsWorn) {
    addPublicBg();
    initDressLayout();
    initDressResult();
}

DressScene::~DressScene() {
    SpineUtils::clear();
}

int DressScene::dressCount() const {
    return character == kCharacterWithOneDress ? 1 : kDressCount;
}

// Every slot of the ring is filled, including those for which she has no costume.
void DressScene::initDressLayout() {
    for (int slot = 0; slot < ring.size(); ++slot) addButton(slot);
    marker = addRingMarker(this);
    addFloatingNotes(this);
    addStarlight(this);
    addOwnedPet(this);
    figure = addHeroine(this, character);
    if (Globe::getRandom(2) == 1) figure->idle();

    const auto bubbleFile = fmt::format("dressScene/elements/{}.ExportJson", SelectRoleScene::fileName[character]);
    // The same armature is loaded twice: this one plays on the stage after a turn, while bubble
    // lies on the dimming layer, above the darkened screen, during a change.
    sparkle = addArmature(this, bubbleFile, {.at = HeroineFigure::kOnStage, .z = 6, .visible = false});
    dimming = addColorLayer(this, kBlack, {.z = 30, .opacity = 0});
    // The bubble and the banner start at scale 0, so they stay out of sight until they are popped
    // in.
    bubble = addArmature(dimming, bubbleFile, {.at = HeroineFigure::kOnStage, .scale = 0});
    banner = addArmature(dimming, "dressScene/elements/hzcg.ExportJson", {.at = kScreenCentre, .scale = 0});
}

void DressScene::initDressResult() {
    board = addChild(make<DressBoard>(character), {.at = {370, 400}, .z = 5, .opacity = 0});
    wornNotice = addChild(make<RisingNotice>("该服饰当前穿着中。"), {.at = kScreenCentre, .z = 20});
    board->show(dress(), true);
}

void DressScene::addButton(int slot) {
    // An empty node holds the place, so a slot's number is also its costume's number. No price tag
    // is made for it, and priceTags therefore has dressCount() entries with the same numbering.
    if (slot >= dressCount()) return ring.add(addNode(this));

    auto* button =
        addSprite(this, dressUnlock(character, slot) ? fmt::format("dressScene/icon/btn{}_{}.png", character, slot)
                                                     : "dressScene/icon/btn_lock.png");
    priceTags.push_back(
        button->addChild(make<PriceTag>(dressPrice(slot)), {.at = {180, 0}, .anchor = anchor::kBottomLeft}));
    addSprite(priceTags.back(), "talentScene/elements/priceGem1.png");
    ring.add(button);
}

void DressScene::updateDressResult() {
    // A price shows only on the costume in front, and only if it is not yet owned; costume 0 never
    // shows one.
    for (int slot = 0; slot < dressCount(); ++slot)
        priceTags[slot]->setVisible(slot == dress() && slot != 0 && !Player::dressActive[character][slot]);
    // Compared with shownAsWorn and not with the profile, so the board changes at reveal(), before
    // finishChange() stores the costume.
    board->show(dress(), dress() == shownAsWorn);

    const bool isClosed = !dressUnlock(character, dress());
    figure->setLocked(isClosed);
    figure->setDress(dress());
    figure->setLively(Player::isDressUp[character][dress()]);
    if (isClosed) figure->idle();
}

void DressScene::onEntered() {
    startInput();
    ring.flyIn({Ring::inTurn(0.15f), 0.7f, 0.4f});
    board->runAction(fadeIn(1));
    resumeMenuMusic();
}

void DressScene::onFrame(float) {
    switch (state) {
    case CarouselState::Intro:
        if (landRing(ring, marker)) state = CarouselState::Browse;
        break;
    case CarouselState::Browse:
        // While this returns false, neither the display nor the stage advances: countdowns stand
        // still and key presses are dropped by keyReset().
        if (!stepRing(ring, marker)) break;
        // Runs before stepStage(), so the effect of a key shows on the next browsing frame.
        updateDressResult();
        stepStage();
        break;
    case CarouselState::LeaveToMenu:
        // The menu opens only after the ring has finished flying out.
        if (!ring.isAnimating()) showScene<MainScene>();
        break;
    }
    keyReset();
}

// Only Idle reads keys. A turn, a notice or a change of costume therefore cannot be interrupted,
// and dress() stays the same throughout a change.
void DressScene::stepStage() {
    switch (stage) {
    case DressStage::Idle: return readKeys();
    case DressStage::DimIn:
    case DressStage::FirstChange: return countDownFirstChange();
    case DressStage::ChangeStart:
    case DressStage::Change: return countDownChange();
    case DressStage::OpenSparkle:
    case DressStage::ClosedPause: return countDownTurn();
    case DressStage::WornNotice:
        if (!wornNotice->isShowing()) stage = DressStage::Idle;
        return;
    }
}

// The ends do not wrap round: with three costumes, Right stops at 2 and Left at 0. This also keeps
// the ring's empty slots from coming to the front, where dress() would index past the price tags.
void DressScene::readKeys() {
    if (isKeyPressed(RemoteKey::Back)) {
        leave();
    } else if (isKeyPressed(RemoteKey::Right)) {
        if (dress() < dressCount() - 1) turn(true);
    } else if (isKeyPressed(RemoteKey::Left)) {
        if (dress() > 0) turn(false);
    } else if (isKeyPressed(RemoteKey::Ok)) {
        choose();
    }
}

void DressScene::turn(bool toRight) {
    toRight ? ring.turnRight() : ring.turnLeft();
    Globe::playEffect(sound::kSelect);
    // Asked after the turn is ordered, because dress() must already name the costume that is
    // coming to the front.
    const bool isOpen = dressUnlock(character, dress());
    sparkle->setVisible(isOpen);
    if (isOpen) sparkle->play(0, false);
    countdown = kTurnFrames;
    // Both stages run the same countdown; a locked costume just passes it without the sparkle.
    stage = isOpen ? DressStage::OpenSparkle : DressStage::ClosedPause;
}

void DressScene::countDownTurn() {
    if (--countdown == kTriesItOnAt) figure->idle();
    if (countdown > 0) return;
    sparkle->setVisible(false);
    sparkle->stop();
    stage = DressStage::Idle;
}

void DressScene::leave() {
    Globe::playEffect(sound::kCancel);
    ring.flyOut({Ring::bothWays(0.2f), 0.4f, 0.7f});
    marker->fadeAway();
    board->runAction(fadeOut(1));
    // Leaving Browse stops readKeys(), so a second Back cannot start the exit again.
    state = CarouselState::LeaveToMenu;
}

} // namespace game
