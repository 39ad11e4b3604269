/*
 * Shows the revive offer over a paused run and reports the choice back. While the offer stands,
 * each frame does one of three things: takes the payment, gives up when the time is out, or counts
 * one frame down. Either answer goes to the run at once and starts the closing motions, and the
 * pause is lifted only when these have ended.
 */
#include "game/setup/RebornScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/run/GameScene.h"
#include "game/setup/Dial.h"
#include "game/widgets/Motions.h"

namespace game {
namespace {

constexpr int kRevivePrice = 20;
constexpr float kRadius = 125;
constexpr float kSparkStart = 64; // just past the top of the rim

/// The newcomer run comes before the main menu has started the guidance. Were a revive paid for there, she would lack
/// the price of the first skill, and the guide does not let her leave without it.
bool isFree() {
    return MainScene::m_bIsNewHand || GameScene::isNewcomerRun();
}

} // namespace

Ref<RebornScene> RebornScene::create() {
    return make<RebornScene>();
}

RebornScene::RebornScene() : price(isFree() ? 0 : kRevivePrice) {
    loadInFullColor("resultScene/bg1.png");
    background = addSprite(this, "resultScene/bg1.png", {.at = kScreenCentre, .opacity = 0});
    background->runAction(fadeIn(0.2f));

    dial = addSprite(background, "rebornScene/e0.png", {.at = kScreenCentre});
    dial->runAction(popIn());
    const Vec2 centre = dial->getCentre();
    if (isFree()) addSprite(dial, "rebornScene/freelife.png", {.at = centre - Vec2{0, 200}});
    addLabel(dial, fonts::wb30(), std::to_string(price), {.at = {centre.x + 20, 80}});
    gauge = addProgress(dial, "rebornScene/e1.png", ProgressTimer::Kind::RadialReversed, {.at = centre});
    gauge->setPercentage(100);
    spark = addSpark(dial, centre + rimPoint(kRadius, kSparkStart), 1);
    addSprite(dial, "rebornScene/e4.png", {.at = centre + Vec2{0, kRadius}, .z = 2});
    addSprite(dial, "rebornScene/e3.png", {.at = centre + Vec2{0, 195}, .z = 2});
    addSprite(dial, "rebornScene/e2.png", {.at = centre + Vec2{0, 275}, .z = 2})
        ->runAction(loop(scaleTo(0.5f, 1.5f), scaleTo(0.5f, 1)));

    Globe::playEffect("music/sfx_r_recover.ogg");
    startInput();
}

void RebornScene::onFrame(float) {
    if (isClosing()) {
        if (closeWhenDone(background)) GameScene::isPause = false;
        return;
    }
    // The key is tested first, so a payment is tried only on a press. If it is refused, the
    // countdown goes on and she may press again.
    if (isKeyPressed(RemoteKey::Ok) && spendStarDiamonds(price)) {
        HttpUtils::getInstance().saveGameData(GameData::Items);
        answer(ReviveAnswer::Revive);
    } else if (framesLeft == 0) {
        answer(ReviveAnswer::GiveUp);
    } else {
        countDown();
    }
    keyReset();
}

// Called only while frames are left. The first call leaves 179 of 180 frames, so the gauge shows
// 99.4; with 90 left it shows 50 and the spark's second value is 64 + 0.5 * 125 = 126.5. After the
// 180th call the gauge is empty, and the next frame gives up unless she pays.
void RebornScene::countDown() {
    const float left = static_cast<float>(--framesLeft) / kOfferFrames;
    gauge->setPercentage(100 * left);
    spark->setPosition(dial->getCentre() + rimPoint(kRadius, kSparkStart + (1 - left) * kRadius));
}

void RebornScene::answer(ReviveAnswer value) {
    GameScene::tipIndex = value;
    background->runAction(fadeOut(0.5f));
    dial->runAction(popOut());
    beginClosing();
}

} // namespace game
