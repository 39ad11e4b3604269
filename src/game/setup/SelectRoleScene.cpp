/*
 * Lets the player look through the heroines on a ring, and choose or buy one. One state drives the
 * ring from its entry, through browsing and turning, to one of two exits. Slots and characters are
 * numbered differently, so `characterIn` and `slotOf` convert between them, and `displayed` names
 * the heroine at the front. While browsing, each frame at rest refreshes her figure, board, goal
 * and badge from the unlock flags before the stage is stepped, so an unlock shows without a call
 * of its own.
 */
#include "game/setup/SelectRoleScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/run/GameScene.h"
#include "game/widgets/CharacterBoard.h"
#include "game/widgets/MenuDecoration.h"
#include "game/widgets/PriceTag.h"
#include "game/widgets/SelectionMarker.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

namespace game {
namespace {

/// The one heroine whom the daily award calendar gives away.
constexpr int kCalendarCharacter = 1;

// The last heroine stands leftmost, so the first is not at an end of the row.
constexpr int characterIn(int slot) {
    // Adding the count before subtracting one keeps the value from going negative. With five
    // heroines, slot 0 gives (0 + 4) % 5 = 4 and slot 1 gives 0.
    return (slot + kCharacterCount - 1) % kCharacterCount;
}

// The inverse: of five, character 4 gives slot 0 and character 0 gives slot 1.
constexpr int slotOf(int character) {
    return (character + 1) % kCharacterCount;
}

std::string_view playerGoal(int character) {
    return character == kCalendarCharacter ? "支付学费直接解锁或次日登录免费解锁" : "按确定键立即解锁";
}

} // namespace

Ref<SelectRoleScene> SelectRoleScene::create() {
    return make<SelectRoleScene>();
}

SelectRoleScene::SelectRoleScene()
    : ring({.scales = {1, 0.8f, 0.6f, 0.4f, 0.4f, 0.6f, 0.7f}, .pace = 0.5f}, slotOf(Globe::playerType)) {
    stage = RoleStage::Ready;
    addPublicBg();
    for (int character = 0; character < kCharacterCount; ++character) addCast(character);
    addFloatingNotes(this);
    addStarlight(this);
    marker = addRingMarker(this);
    initUIBtn();
    if (Globe::version == kStandardEdition || Globe::version == kShopEdition) initUIPriceBg();
    // These labels must exist before the board is made, as that step writes their texts.
    for (Label** label : {&readyLabel, &notYetLabel})
        *label = addLabel(this, fonts::wb27(), "", {.at = kScreenCentre, .z = 20, .color = kGreen, .visible = false});
    createBoard(displayed());
}

int SelectRoleScene::displayed() const {
    return characterIn(currentSlot());
}

// An unlocked heroine still counts as locked while her reveal is pending, but only at the front;
// the others show their true state.
bool SelectRoleScene::isShownUnlocked(int character) const {
    return playerUnlock[character] && !(isRevealPending && character == displayed());
}

void SelectRoleScene::addCast(int character) {
    Cast& member = cast[character];
    member.figure = addHeroine(this, character);
    member.figure->setVisible(character == displayed());
    member.figure->setLocked(!playerUnlock[character]);
    member.figure->gesture();
    // Without a pet the pointer stays null, which `turn` checks. Owned pets are all present, and
    // hidden by opacity so that turning can cross-fade them.
    if (!Pet::isHasPet[character]) return;
    member.pet = addPetIcon(this, character);
    member.pet->setOpacity(character == displayed() ? kOpaque : 0);
}

void SelectRoleScene::initUIBtn() {
    for (int slot = 0; slot < kCharacterCount; ++slot)
        ring.add(addSprite(this, fmt::format("selectRoleScene/ui/btn{}.png", characterIn(slot) + 1)));
    // The ring has two places more than there are heroines, to match the level ring.
    for (int slot = kCharacterCount; slot < ring.size(); ++slot) ring.add(addNode(this));
    addSprite(ring.button(0), "selectRoleScene/ui/temp.png", {.at = {ring.button(0)->getWidth() / 2, 93}});
}

void SelectRoleScene::initUIPriceBg() {
    for (int character = 0; character < kCharacterCount; ++character) {
        const auto badge = make<PriceTag>(Reward{RewardType::StarDiamonds, priceOf(character)});
        // The badge hangs on the slot of its heroine, not on the slot of the same number:
        // character 0 gets button 1.
        cast[character].priceBadge = ring.button(slotOf(character))->addChild(badge, {.at = {275, 30}});
    }
}

Ref<Sprite> SelectRoleScene::getAttributeBg() {
    auto background = make<Sprite>(CharacterBoard::kBackground);
    background->place({.at = CharacterBoard::kOnStage, .z = 7, .cascade = true});
    return background;
}

void SelectRoleScene::createBoard(int character) {
    board = addChild(make<CharacterBoard>(character), {.at = CharacterBoard::kOnStage, .z = 4, .opacity = 0});
    goalLabel = addLabel(board, fonts::wb30(), playerGoal(character),
                         {.at = {board->getWidth() / 2, 0.25f * board->getHeight()}, .z = 10, .scale = 0.92f});
    board->refresh(playerUnlock[character]);
    goalLabel->setVisible(!playerUnlock[character]);
    // The new board waits transparent in the swap until the ring rests; the first is faded in by
    // `startUI`. `board` refers to the newest one.
    boards.replaceBy(board);

    const auto name = Player::playerName[1][character];
    readyLabel->setText(fmt::format("{}已经准备就绪。", name));
    notYetLabel->setText(fmt::format("未满足条件，{}尚不能加入。", name));
}

void SelectRoleScene::updateRoleResult() {
    const bool isUnlocked = isShownUnlocked(displayed());
    board->refresh(isUnlocked);
    goalLabel->setVisible(!isUnlocked);
    for (int character = 0; character < kCharacterCount; ++character) {
        const bool isDisplayed = character == displayed();
        cast[character].figure->setVisible(isDisplayed);
        // Badges are made only for some editions, so the pointer may be null.
        if (Node* badge = cast[character].priceBadge) badge->setVisible(isDisplayed && !isUnlocked);
    }
}

void SelectRoleScene::onEntered() {
    startInput();
    startUI();
}

void SelectRoleScene::startUI() {
    ring.flyIn({Ring::inTurn(0.15f), 0.7f, 0.4f});
    board->runAction(fadeIn(1));
    resumeMenuMusic();
}

void SelectRoleScene::onFrame(float) {
    switch (state) {
    case CarouselState::Intro:
        if (landRing(ring, marker)) state = CarouselState::Browse;
        break;
    case CarouselState::Browse:
        if (!stepRing()) break;
        updateRoleResult();
        stepStage();
        break;
    case CarouselState::TurnRight:
    case CarouselState::TurnLeft:
        if (stepRing() && boards.bringIn()) state = CarouselState::Browse;
        break;
    case CarouselState::LeaveToMenu:
        if (!ring.isAnimating()) showScene<MainScene>();
        break;
    case CarouselState::LeaveToRun:
        if (!ring.isAnimating()) showScene<GameScene>(Transition::Fade);
        break;
    }
    keyReset();
}

bool SelectRoleScene::stepRing() {
    ring.setZOffset(state == CarouselState::Browse ? -2 : -3);
    const bool isAtRest = ring.step();
    marker->setVisible(isAtRest);
    return isAtRest;
}

void SelectRoleScene::readKeys() {
    if (isKeyPressed(RemoteKey::Back)) {
        leave(CarouselState::LeaveToMenu);
    } else if (isKeyPressed(RemoteKey::Right)) {
        // The bound is the number of heroines, not the ring's size, so its two empty places cannot
        // be turned to the front.
        if (currentSlot() < kCharacterCount - 1) turn(CarouselState::TurnRight);
    } else if (isKeyPressed(RemoteKey::Left)) {
        if (currentSlot() > 0) turn(CarouselState::TurnLeft);
    } else if (isKeyPressed(RemoteKey::Ok)) {
        choose();
    }
}

void SelectRoleScene::turn(CarouselState direction) {
    // Looks up the displayed heroine when it is called, so the turn must stand between the two
    // calls: the old pet fades out, the new one in. Running actions are stopped first, or a fade
    // left from a quick turn back would pull against the new one.
    const auto fadePet = [this](int opacity) {
        Node* pet = cast[displayed()].pet;
        if (!pet) return;
        pet->stopAllActions();
        pet->runAction(fadeTo(0.5f, opacity));
    };
    fadePet(0);
    direction == CarouselState::TurnRight ? ring.turnRight() : ring.turnLeft();
    fadePet(kOpaque);

    cast[displayed()].figure->idle();
    Globe::playEffect(sound::kSelect);
    Globe::playEffect(fmt::format("music/sfx_dialog_ui_{}.ogg", displayed() + 1));
    createBoard(displayed());
    state = direction;
}

void SelectRoleScene::choose() {
    Globe::playEffect(sound::kClick);
    if (!playerUnlock[displayed()]) return buy();

    Globe::playerType = displayed();
    // The level selection sets this flag when it opens this scene. Without it the choice goes to
    // the showcase instead of a run.
    if (!MainScene::selectLevelInGame) return startShowcase();
    HttpUtils::getInstance().saveGameData(GameData::PlayerType);
    leave(CarouselState::LeaveToRun);
}

void SelectRoleScene::leave(CarouselState destination) {
    Globe::playEffect(sound::kCancel);
    ring.flyOut({Ring::bothWays(0.2f), 0.4f, 0.7f});
    marker->fadeAway();
    board->runAction(fadeOut(1));
    // The exit is only recorded here; `onFrame` opens the next scene when the ring has flown out.
    state = destination;
}

} // namespace game
