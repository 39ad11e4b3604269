/*
 * Lets the player pick an unlocked level from a turning ring and prepares the run for it. The
 * stage decides which step each frame takes, and input is read only while the ring rests in
 * `Browse`. The level window says which level each slot stands for, and a turn moves it together
 * with the ring, then refreshes the numbers, the locks and the info board. After a run, the entry
 * may first lead to a mystery box or to an offer made after a failure.
 */
#include "game/setup/SelectMapScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/ChooseScene.h"
#include "game/home/MainScene.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/run/GameScene.h"
#include "game/setup/SelectRoleScene.h"
#include "game/setup/levels/MysteryBoxShow.h"
#include "game/setup/levels/TaskRows.h"
#include "game/setup/rules/LevelTable.h"
#include "game/setup/rules/MysteryBox.h"
#include "game/widgets/MenuDecoration.h"
#include "game/widgets/SelectionMarker.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace game {
namespace {

// Passing a level unlocks the next, so the count of set entries gives the position. With entries 0
// to 2 set, the count is 3 and the result is 2; with none set, the result is held at 0. A gap in
// the flags would make it point too low.
int highestUnlockedLevel() {
    return std::max(static_cast<int>(std::ranges::count(SelectMapScene::completed, true)) - 1, 0);
}

Ring::Flight exitFlight(float riseSeconds) {
    return {Ring::bothWays(0.2f), riseSeconds, riseSeconds + 0.3f};
}

} // namespace

Ref<SelectMapScene> SelectMapScene::create() {
    return make<SelectMapScene>();
}

// The ring starts at the slot that the level window names, so `levels` must stay declared before
// `ring`. The slots are added before their levels are shown, because that step goes through the
// ring's buttons.
SelectMapScene::SelectMapScene()
    : levels(highestUnlockedLevel()),
      ring({.scales = {1, 0.8f, 0.6f, 0.4f, 0.4f, 0.6f, 0.7f}, .zOffset = -3, .pace = 0.5f}, levels.centreSlot()) {
    sceneStage = SelectMapStage::Entry;
    addPublicBg();
    addHeroine(this, Globe::playerType);
    addOwnedPet(this);
    addFloatingNotes(this);
    addStarlight(this);
    marker = addRingMarker(this);
    for (int slot = 0; slot < ring.size(); ++slot) addSlot(slot);
    showSlotLevels();
    createBoard(levels.centreLevel());
    if (GameScene::isGaming) Globe::pauseSound();
}

SelectMapScene::~SelectMapScene() {
    MainScene::isMain = false;
}

// The number stays without a picture here; `showSlotLevels` gives it one, at first and after each
// turn.
void SelectMapScene::addSlot(int slot) {
    auto* button = addSprite(this, fmt::format("selectMapScene/ui/levelButton{}.png", slot + 1));
    const Placement centred{.at = button->getCentre()};
    faces[slot].number = button->addChild(make<Sprite>(), centred);
    faces[slot].lock = addSprite(button, fmt::format("selectMapScene/ui/lock{}.png", slot), centred);
    if (slot == 0) addSprite(button, "selectMapScene/ui/levelTemp.png", centred);
    ring.add(button);
}

void SelectMapScene::showSlotLevels() {
    for (int slot = 0; slot < ring.size(); ++slot) {
        const int level = levels.levelIn(slot);
        ring.button(slot)->setVisible(levels.isShown(slot));
        faces[slot].number->setTexture(fmt::format("selectMapScene/ui/{}.png", level + 1));
        faces[slot].lock->setVisible(level > highestUnlockedLevel());
    }
}

// The board starts transparent, and its pictures and rows fade with it. The first one is faded in
// by `onEntered`, later ones by the board swap once the ring has turned.
void SelectMapScene::createBoard(int level) {
    auto* board =
        addSprite(this, "selectMapScene/ui/levelInfo.png", {.at = {400, 400}, .z = 4, .opacity = 0, .cascade = true});
    addSprite(board, sceneryPicture(kLevels[level].mapId), {.at = board->getCentre() + Vec2{0, 55}});
    addTaskRows(board, level,
                {.mainY = 95,
                 .branchY = 55,
                 .iconX = 50,
                 .textX = 75,
                 .barX = 190,
                 .checkX = 314,
                 .stonesX = 360,
                 .hint = {board->getWidth() / 2, 15},
                 .hintFont = fonts::wb27(),
                 .hintScale = fonts::kCompact});
    boards.replaceBy(board);
}

void SelectMapScene::onEntered() {
    // Forgets the stones that were picked up in a run that failed.
    HttpUtils::getInstance().getGameData(GameData::FieldStones);
    returnedFromRun = GameScene::isGaming;
    resumeMenuMusic();
    startInput();
    ring.flyIn({Ring::bothWays(0.1f), 0.7f, 0.4f});
    boards.current()->runAction(fadeIn(1));
}

void SelectMapScene::onFrame(float) {
    switch (sceneStage) {
    case SelectMapStage::Entry:
        if (!ring.button(ring.front())->hasRunningActions()) finishEntry();
        break;
    case SelectMapStage::Browse:
        if (stepRing()) MainScene::m_bIsNewHand ? guideNewcomer() : browse();
        break;
    case SelectMapStage::TurnRight:
    case SelectMapStage::TurnLeft:
        // The swap is asked only when the ring rests, and again each frame until it reports that
        // it is done.
        if (stepRing() && boards.bringIn()) sceneStage = SelectMapStage::Browse;
        break;
    case SelectMapStage::MysteryBox:
        if (mysteryBox->step()) break;
        std::exchange(mysteryBox, nullptr)->removeFromParent();
        sceneStage = SelectMapStage::Browse;
        break;
    case SelectMapStage::Leave:
        if (!ring.isAnimating()) showNextScene();
        break;
    case SelectMapStage::Gone: break;
    }
    keyReset();
}

void SelectMapScene::finishEntry() {
    playGreeting();
    ring.land();
    marker->showSparkle(true);
    sceneStage = SelectMapStage::Browse;
    if (!returnedFromRun || MainScene::tutorial.back()) return;

    // Reading the flag also clears it, so one pass is not rewarded again on a later entry. A pass
    // with no box waiting brings neither a reward nor the offer.
    if (std::exchange(GameScene::passLevelSuccess, false)) {
        if (TreasureScene::treasureNum > 0) startReward();
    } else if (Player::playerLv[Globe::playerType] <= ChooseScene::kHighestOfferedLevel) {
        ChooseScene::chooseTag = ChooseScene::kOfferAfterFailure;
        openOverlay(ChooseScene::create());
    }
}

/// One roll uses up every box that waits.
void SelectMapScene::startReward() {
    const Reward reward = rollMysteryBox(Globe::getRandom);
    // The boxes are used up and the reward credited before the save, and the show only follows, so
    // it has nothing left to add to the profile.
    TreasureScene::treasureNum = 0;
    addToProfile(reward);
    HttpUtils::getInstance().saveGameData({GameData::MysteryBoxes, GameData::Items, GameData::MagicBooks});
    mysteryBox = addChild(make<MysteryBoxShow>(reward), {.z = 99});
    sceneStage = SelectMapStage::MysteryBox;
}

bool SelectMapScene::stepRing() {
    const bool isAtRest = ring.step();
    marker->setVisible(isAtRest);
    return isAtRest;
}

void SelectMapScene::browse() {
    const int front = levels.centreLevel();
    if (isKeyPressed(RemoteKey::Back)) {
        Globe::playEffect(sound::kCancel);
        isGoingBack = true;
        marker->fadeAway();
        leave(exitFlight(0.4f));
    } else if (isKeyPressed(RemoteKey::Right)) {
        // On the last level Right only sounds. With levels up to 2 unlocked, it turns from 0 and 1
        // but does nothing on 2, which keeps locked levels from the front.
        if (front == kLevelCount - 1)
            Globe::playEffect(sound::kSelect);
        else if (front < highestUnlockedLevel())
            turn(SelectMapStage::TurnRight);
    } else if (isKeyPressed(RemoteKey::Left)) {
        if (front > 0) turn(SelectMapStage::TurnLeft);
    } else if (isKeyPressed(RemoteKey::Ok)) {
        Globe::playEffect(sound::kClick);
        marker->fadeAway();
        leave(exitFlight(0.3f));
    }
}

// Only Ok is read, so a newcomer can neither turn the ring nor go back. The pointer and the hint
// are made on the first call and kept for the later ones.
void SelectMapScene::guideNewcomer() {
    if (!pointer) {
        pointer.emplace(this);
        levelHint = addSprite(this, "selectMapScene/ui/BgLevel1.png",
                              {.at = {boards.current()->getPositionX() - 5, 316},
                               .z = NewcomerPointer::kButtonZ,
                               .visible = !mainTaskCompleted[0]});
    }
    ring.button(ring.front())->setZOrder(NewcomerPointer::kButtonZ);
    if (!isKeyPressed(RemoteKey::Ok)) return;
    Globe::playEffect(sound::kClick);
    pointer->hide();
    levelHint->setVisible(false);
    marker->burstAway();
    leave(exitFlight(0.4f));
}

void SelectMapScene::turn(SelectMapStage direction) {
    const bool isRight = direction == SelectMapStage::TurnRight;
    Globe::playEffect(sound::kSelect);
    levels.turn(isRight ? 1 : -1);
    isRight ? ring.turnRight() : ring.turnLeft();
    showSlotLevels();
    createBoard(levels.centreLevel());
    sceneStage = direction;
}

void SelectMapScene::leave(const Ring::Flight& flight) {
    ring.flyOut(flight);
    boards.current()->runAction(fadeOut(0.5f));
    sceneStage = SelectMapStage::Leave;
}

void SelectMapScene::showNextScene() {
    // `Gone` makes later frames do nothing, so the change of scene is asked for once.
    sceneStage = SelectMapStage::Gone;
    if (isGoingBack) return showScene<MainScene>();
    setUpStoryRun(levels.centreLevel());
    // Makes the role selection start the run when a heroine is chosen.
    MainScene::selectLevelInGame = true;
    showScene<SelectRoleScene>();
}

} // namespace game
