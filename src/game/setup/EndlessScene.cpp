/*
 * Runs the lobby of the endless mode: the entrance flies in, the player is greeted once, and then
 * OK opens the panel for a run while Back flies the entrance out and returns to the main scene.
 * The score board is reached through a static weak reference, so showMyScore and showRanks can be
 * called at any time and do nothing when no board exists.
 */
#include "game/setup/EndlessScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/home/rankings/RankScene.h"
#include "game/setup/EnterEndlessScene.h"
#include "game/setup/endless/LobbyBoard.h"
#include "game/widgets/MenuDecoration.h"
#include "game/widgets/SelectionMarker.h"

namespace game {
namespace {

constexpr float kBoardFadeSeconds = 1.1f;

} // namespace

void EndlessScene::showMyScore() {
    if (rankBgSprite) rankBgSprite->showOwnScore(myScore);
}

void EndlessScene::showRanks(const std::vector<RankRow>& rows) {
    if (rankBgSprite) rankBgSprite->showRanks(rows);
}

Ref<EndlessScene> EndlessScene::create() {
    return make<EndlessScene>();
}

EndlessScene::EndlessScene() {
    addPublicBg();
    // The board is built before the requests go out, so that there is something to draw the
    // answers on.
    initEndlessLayout();

    RankScene::rankType = RankScene::kEndlessLobby;
    auto& server = HttpUtils::getInstance();
    server.getScore(RankScene::kEndlessRanking);
    // No ranks are skipped, so the board holds the top of the ranking.
    server.getScoreRank(RankScene::kEndlessRanking, LobbyBoard::kRowCount, 0);
    server.getGameData(GameData::EndlessProps);
}

void EndlessScene::initEndlessLayout() {
    auto* entrance = addSprite(this, "endlessScene/btn0.png");
    addSprite(entrance, "endlessScene/endlessTemp.png", {.at = {entrance->getWidth() / 2, 93}});
    ring.add(entrance);
    marker = addRingMarker(this);
    addHeroine(this, Globe::playerType, 0);
    addOwnedPet(this);
    addFloatingNotes(this, {950, 420});
    addStarlight(this);
    rankBgSprite = addChild(make<LobbyBoard>(), {.at = {400, 400}, .opacity = 0});
    rankBgSprite->runAction(fadeIn(kBoardFadeSeconds));
}

void EndlessScene::onEntered() {
    ring.flyIn({Ring::inTurn(0), 0.7f, 0.4f});
    startInput();
}

void EndlessScene::onFrame(float) {
    // Each state waits for the ring: the greeting follows the flight in, and the change of scene
    // follows the flight out.
    if (ring.isAnimating()) return;
    switch (state) {
    case State::Entering:
        playGreeting();
        marker->setVisible(true);
        marker->showSparkle(true);
        state = State::Browsing;
        break;
    case State::Browsing: readKeys(); break;
    case State::Leaving: showScene<MainScene>(); break;
    }
    keyReset();
}

void EndlessScene::readKeys() {
    if (isKeyPressed(RemoteKey::Ok)) {
        Globe::playEffect(sound::kClick);
        openOverlay(EnterEndlessScene::create());
    } else if (isKeyPressed(RemoteKey::Back)) {
        Globe::playEffect(sound::kCancel);
        marker->setVisible(false);
        rankBgSprite->runAction(fadeOut(kBoardFadeSeconds));
        ring.flyOut({Ring::inTurn(0), 0.4f, 0.7f});
        // The scene isn't changed here, as that would cut off the flight that has just begun.
        state = State::Leaving;
    }
}

} // namespace game
