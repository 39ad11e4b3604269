// The treasure draw: from the press of its button to the next round, and the newcomer's way there.

#include "game/home/treasure/TreasureScene.h"

#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/home/treasure/DrawPanel.h"

namespace game {
namespace {

/// The server's answer to a report of a prize that it will not give.
constexpr int kRefused = 1;

} // namespace

// Picks the prize and reports it, but takes no payment: the balance is only checked here, and
// beginSpin() charges once the server has answered. If wheel.draw() fails, the stage stays Idle
// and nothing is sent.
void TreasureScene::drawPrize() {
    if (!isFree && HttpUtils::starDiamonds() < PrizeWheel::kDrawPrice) return;
    if (!wheel.draw()) return;
    HttpUtils::getInstance().saveAwardRecord(wheel.prize().tag, isFree);
    stage = Stage::AwaitingReport;
}

void TreasureScene::beginSpin() {
    // The redraw has to precede prepare() and start(), which read the prize and its position. The
    // player therefore sees only the final prize.
    if (drawAwardResult == kRefused) wheel.redrawRefused();
    if (!isFree && spendStarDiamonds(PrizeWheel::kDrawPrice)) HttpUtils::getInstance().saveGameData(GameData::Items);

    // The first placedCount() entries of extraItems already carry extras that flew in, so only the
    // rest fade in. With two placed, that is the entries from index 2 on.
    panel->face->unveil(std::span(PrizeWheel::extraItems).subspan(wheel.placedCount()));
    panel->reveal->prepare(wheel.prize());
    panel->spin.start(wheel.drawnPosition());
    stage = Stage::Spinning;
}

// Called on each frame of Spinning once the wheel stands, and turns the reveal's cues into stages.
void TreasureScene::stepReveal() {
    using enum PrizeReveal::Cue;
    switch (panel->reveal->step()) {
    case None: break;
    case Grant:
        // In the lesson, teachDraw() has already granted the prize, so granting it here would give
        // it twice.
        if (!lesson) grantPrize();
        break;
    case AwaitKey: stage = Stage::PrizeShown; break;
    // endRound() sends the requests for the next round but leaves the stage at Spinning, so the
    // reveal can play on to End. Only then are the answers awaited.
    case Reset: lesson ? showScene<MainScene>(Transition::Fade) : endRound(); break;
    case End: stage = Stage::AwaitingRound; break;
    }
}

// The profile is changed first, then the part that holds this kind of reward is saved. An id that
// matches none of the cases still passes through addToProfile(), but triggers no save.
void TreasureScene::grantPrize() {
    const Reward reward{RewardType{wheel.prize().id}, wheel.prize().number};
    addToProfile(reward);
    switch (reward.type) {
    case RewardType::Coins:
    case RewardType::StarDiamonds: return HttpUtils::getInstance().saveGameData(GameData::Items);
    case RewardType::MagicBooks: return HttpUtils::getInstance().saveGameData(GameData::MagicBooks);
    default: return; // not a thing of the game: it is only shown
    }
}

void TreasureScene::leavePrize() {
    if (panel->reveal->hasInformation()) {
        showKeyHints(false);
        panel->reveal->openInformation();
        stage = Stage::InformationShown;
    } else {
        panel->reveal->dismissPrize();
        // Going back to Spinning does not turn the wheel again: spin.step() keeps returning false
        // while it stands, so stepReveal() carries on where it stopped.
        stage = Stage::Spinning;
    }
}

void TreasureScene::leaveInformation() {
    panel->reveal->dismissInformation();
    stage = Stage::Spinning;
}

// The wheel still holds the finished round's prize here, as beginRound() loads the new items only
// after the next answer.
void TreasureScene::endRound() {
    panel->face->clear();
    panel->offers.removePictures();
    // After a refusal, this is the first that the server hears of the real prize.
    HttpUtils::getInstance().saveAwardRecord(wheel.prize().tag, isFree);
    requestRound();
}

// Replaces the round that beginRound() would load. Filling lesson is what makes the Idle stage run
// teachOffer() from the next frame.
void TreasureScene::beginLesson() {
    wheel = PrizeWheel::forNewcomer();
    panel->show(wheel, std::array{PrizeWheel::kNewcomerPosition});
    lesson.emplace(panel);
    showKeyHints(true);
    stage = Stage::Idle;
}

// Only Ok does anything here, so the newcomer cannot back out, and the extra costs nothing.
void TreasureScene::teachOffer() {
    showCursor();
    if (!isKeyPressed(RemoteKey::Ok)) return;
    Globe::playEffect(sound::kClick);
    lesson->leaveOffer();
    // The extra taught is the prize itself, so it flies to the position where the wheel will stop.
    // The row must be read before cursor.up() moves the cursor.
    panel->face->flyIn(wheel.prize(), *cursor.row(), wheel.drawnPosition());
    cursor.up(wheel);
    stage = Stage::LessonDraw;
}

// Bypasses drawPrize() and beginSpin(), so this draw is neither charged nor reported.
void TreasureScene::teachDraw() {
    if (panel->face->isAnyFlying()) return;
    showCursor();
    lesson->lightUp(panel->buttons);
    if (!isKeyPressed(RemoteKey::Ok)) return;
    lesson->end();
    // Granted and saved at the press, before the spin has even begun.
    grantPrize();
    panel->reveal->prepare(wheel.prize());
    panel->spin.startWithoutRunUp(wheel.drawnPosition());
    stage = Stage::Spinning;
}

} // namespace game
