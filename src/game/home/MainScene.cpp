/*
 * Runs the main menu, a ring of entries, as a machine of stages stepped once a frame. It waits for
 * the server's data, lets the ring fly in, and then browses, where keys turn the ring or choose
 * the front entry. Most choices first let the ring fly out and open their screen when it has
 * stopped. The daily calendar, the name panel and the newcomer's guide come in between. Entering
 * the menu also requests the saved game, once in a process.
 */
#include "game/home/MainScene.h"

#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/DailyAwardScene.h"
#include "game/home/LoginScene.h"
#include "game/home/MenuScene.h"
#include "game/home/NameScene.h"
#include "game/home/rankings/RankScene.h"
#include "game/home/settings/SetScene.h"
#include "game/home/tasks/TaskScene.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/progression/DressScene.h"
#include "game/progression/TalentScene.h"
#include "game/setup/EndlessScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/SelectRoleScene.h"
#include "game/widgets/MenuDecoration.h"
#include "game/widgets/SelectionMarker.h"

#include <utility>

namespace game {
namespace {

constexpr int kMenuVisit = 102;
/// The server's visit counter of each entry; the one that opens nothing has none.
constexpr std::array kEntryVisits{103, 107, 105, 106, 110, 112, 108, 0, 109, 104};

// Adds to `requestProgress` the pieces that it leaves out, such as the nickname, the tutorial flag
// and the login days.
void requestWholeProfile() {
    auto& server = HttpUtils::getInstance();
    RankScene::rankType = RankScene::kEndlessResults;
    server.getScore(RankScene::kEndlessRanking);
    MainScene::requestProgress();

    using enum GameData;
    server.getGameData({Tutorial, CharactersUnlocked, LoginDays, MysteryBoxes, GoldBoxes, NickName});
    server.getGameData({FieldStones, LevelAttempts, PetRescues});
}

} // namespace

// Can be called by itself to fetch the tasks and the player's progress again, without the pieces
// that only the whole profile asks for.
void MainScene::requestProgress() {
    auto& server = HttpUtils::getInstance();
    server.getTaskGroup();
    server.getDailyTask();

    using enum GameData;
    server.getGameData({Items, PlayerType, PlayerLevels, AttributeLevels, AttributeBonuses, AttributeIndex});
    server.getGameData({SkillLevels, SkillsActive, MagicBooks});
    server.getGameData({WornDress, DressBonuses, DressStones, AllMagicStones, TierMagicStones, MysticalDressStones});
    server.getGameData({PetsOwned, PetFragments, PetRewards, DressesBought, DressesWornOnce});
    server.getGameData({LevelsUnlocked, LevelStoneCounts, LevelStones, MainTasks, BranchTasks});
}

Ref<MainScene> MainScene::create() {
    return make<MainScene>();
}

void MainScene::onEntered() {
    HttpUtils::getInstance().sendDataCount(kMenuVisit);
    startInput();
    // `std::exchange` tests and sets the flag in one step, so later visits to the menu keep the
    // values in memory.
    if (!std::exchange(LoginScene::isInitNet, true)) requestWholeProfile();
}

void MainScene::onFrame(float) {
    switch (stage) {
    case Stage::Connecting:
        // The profile is shown only when the server connection is idle; until then the stage stays
        // and no key is acted on.
        if (HttpUtils::getInstance().isIdle) showProfile();
        break;
    case Stage::Arriving:
        updateShaderMask();
        if (!ring.isAnimating()) finishArrival();
        break;
    case Stage::Browsing: browse(); break;
    case Stage::Leaving:
        if (!ring.isAnimating()) openSelected();
        break;
    case Stage::LeavingToTitle:
        if (!ring.isAnimating()) showScene<MenuScene>(Transition::Fade);
        break;
    case Stage::LockMessage:
        // Keys are not acted on while the message moves; browsing resumes when its actions end.
        if (!lockMessage->hasRunningActions()) stage = Stage::Browsing;
        break;
    }
    keyReset();
}

void MainScene::finishArrival() {
    playGreeting();
    ring.land();
    marker->showSparkle(true);
    stage = Stage::Browsing;
    // After a replay the top bar has fetched the old nickname again.
    const bool wasReplay = std::exchange(SetScene::isReplayingTutorial, false);
    // The name panel opens for a player without a name and also after a replayed tutorial, even if
    // a name is known. Other players go straight to browsing.
    if (!NameScene::userName.empty() && !wasReplay) return;

    // A score of nothing enters the newcomer in the ranking.
    HttpUtils::getInstance().saveScore(RankScene::kStoryRanking, 0, true);
    SetScene::onEnter = false;
    openOverlay(NameScene::create());
}

void MainScene::browse() {
    // Comes before the ring and the keys, so a due award is offered first. Taking it makes `isDue`
    // false, and browsing goes on.
    if (DailyAwardScene::isDue()) return openOverlay(DailyAwardScene::create());

    updateShaderMask();
    const bool isAtRest = ring.step();
    marker->setVisible(isAtRest);
    // The ring takes keys from the second frame in which nothing moved, never in the one in which it stopped.
    const bool hasSettled = isAtRest && wasAtRest;
    // Must follow the line above, which needs the value of the previous frame. For frames that are
    // moving, resting and resting, `hasSettled` is false, false and true.
    wasAtRest = isAtRest;
    if (hasSettled) m_bIsNewHand ? guideNewcomer() : readKeys();
}

void MainScene::guideNewcomer() {
    if (!pointer) {
        // Turns one step for each call, and calls come only when the ring has settled, so the
        // newcomer sees it turn to the guided entry. Once the pointer exists the ring no longer
        // turns, and Ok is the only key that counts.
        if (selected() != guidedEntry()) return turn(true);
        pointer.emplace(this);
    }
    button(selected())->setZOrder(NewcomerPointer::kButtonZ);
    if (isKeyPressed(RemoteKey::Ok)) choose();
}

void MainScene::readKeys() {
    if (isKeyPressed(RemoteKey::Back)) {
        Globe::playEffect(sound::kCancel);
        marker->fadeAway();
        leave(Stage::LeavingToTitle);
    } else if (isKeyPressed(RemoteKey::Right)) {
        turn(true);
    } else if (isKeyPressed(RemoteKey::Left)) {
        turn(false);
    } else if (isKeyPressed(RemoteKey::Ok)) {
        choose();
    }
}

void MainScene::turn(bool toRight) {
    toRight ? ring.turnRight() : ring.turnLeft();
    Globe::playEffect(sound::kSelect);
}

// Three ways lead out early: an entry that opens nothing ends after the click, a locked endless
// mode shows its message, and the two overlays open at once without leaving `Browsing`. The others
// fly the ring out, and `onFrame` opens them later.
void MainScene::choose() {
    Globe::playEffect(sound::kClick);
    const MainEntry entry = selected();
    if (entry == MainEntry::ComingSoon) return;
    if (entry == MainEntry::Endless && !isRushFree) return showLockMessage();
    // These two open over the ring.
    if (entry == MainEntry::Treasure || entry == MainEntry::Settings) return openSelected();

    // The pointer exists only if the newcomer's guide has created it.
    if (pointer) pointer->hide();
    marker->burstAway();
    leave(Stage::Leaving);
}

// The stage records where to go when the ring has stopped: to the chosen entry or back to the
// title.
void MainScene::leave(Stage way) {
    ring.flyOut({Ring::inTurn(0.05f), 0.2f, 0.4f});
    stage = way;
}

void MainScene::openSelected() {
    const MainEntry entry = selected();
    // The counters are found by the ring's front index, so their order must match that of the
    // entries. `choose` returns early for `ComingSoon`, so its 0 is not sent.
    HttpUtils::getInstance().sendDataCount(kEntryVisits[ring.front()]);
    // Set before the next screen is created. Entries other than these three leave the flag as it
    // was.
    if (entry == MainEntry::Story || entry == MainEntry::Endless) selectLevelInGame = true;
    if (entry == MainEntry::Characters) selectLevelInGame = false;

    switch (entry) {
    case MainEntry::Story: return showScene<SelectMapScene>();
    case MainEntry::Talent: return showScene<TalentScene>();
    case MainEntry::Dress: return showScene<DressScene>();
    case MainEntry::Characters: return showScene<SelectRoleScene>();
    case MainEntry::Treasure: return openOverlay(TreasureScene::create());
    case MainEntry::Settings: return openOverlay(SetScene::create());
    case MainEntry::Rankings: return showScene<RankScene>();
    case MainEntry::ComingSoon: return;
    case MainEntry::Tasks: return showScene<TaskScene>();
    case MainEntry::Endless: return showScene<EndlessScene>();
    }
}

} // namespace game
