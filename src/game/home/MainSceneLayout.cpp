/*
 * Lays out the main menu in two steps around the wait for the saved game. The constructor builds
 * the ring, the decorations and the still transparent lock message; `showProfile` then sets what
 * depends on the profile and moves the stage to `Arriving`. `shadermask` leaves its cover in
 * `staveCover`, which `updateShaderMask` narrows a little on each call.
 */
#include "game/home/MainScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Build.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/home/MenuScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/widgets/MenuDecoration.h"
#include "game/widgets/SelectionMarker.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

namespace game {
namespace {

// An index into `SelectMapScene::completed`. The lock message names level 5 in its text, so the
// two change together.
constexpr int kLevelThatOpensEndless = 5;
constexpr Vec2 kLockMessagePosition{640, 152};

} // namespace

MainScene::MainScene() : ring({.scales = {1, 0.7f, 0.5f, 0.4f, 0.3f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}}) {
    addPublicBg();
    MenuScene::fromMenu = false;
    isMain = true;

    buildRing();
    marker = addRingMarker(this);
    if (testDemo[0]) addFloatingNotes(this, {950, 420});
    if (testDemo[1]) addStarlight(this);
    if (testDemo[2]) shadermask();
    lockMessage = addLabel(this, fonts::wb27(), "完成关卡模式第5关后解锁", {.z = 100, .opacity = 0, .color = kGreen});
    connecting = addLoopingArmature(this, "mainScene/elements/wangluo_ljz.ExportJson",
                                    {.at = kScreenCentre, .z = 100, .anchor = anchor::kCentre});
}

MainScene::~MainScene() {
    logLine("main clear");
}

void MainScene::buildRing() {
    // `button` casts a `MainEntry` to a ring index, so the picture numbers must follow the order
    // of that enum.
    for (int i = 0; i < ring.size(); ++i) ring.add(addSprite(this, fmt::format("mainScene/ui/btn{}.png", i)));
    ring.stack();

    Node* story = button(MainEntry::Story);
    addSprite(story, "mainScene/ui/btnTTT.png", {.at = {story->getWidth() / 2, 93}});
    taskBadge = addAwardBadge(button(MainEntry::Tasks));
    Node* endless = button(MainEntry::Endless);
    endlessLock = addSprite(endless, "mainScene/ui/endlessLock.png", {.at = endless->getCentre(), .z = 20});
}

/// The stave, hidden under a cover that later shrinks to the left.
void MainScene::shadermask() {
    auto cover = make<DrawNode>();
    cover->fillRect({10, -250, 50, 500}, kBlack);
    cover->setScaleX(17.1f);
    staveCover = cover;

    auto* window = addChild(make<ClippingNode>(cover), {.at = {50, 460}});
    // Inverted, the stencil shows the stave only outside the cover, so narrowing the cover reveals
    // it.
    window->setInverted(true);
    addLoopingArmature(window, "mainScene/elements/yinfu.ExportJson", {.z = 1, .anchor = anchor::kLeft});
}

/// Everything that had to wait for the saved game.
void MainScene::showProfile() {
    // The last flag is overwritten, whatever was saved: with the first lesson pending but
    // `playerLv[0]` at 2, both results are false.
    m_bIsNewHand = tutorial.back() = tutorial.front() && Player::playerLv[0] == 1;
    if (SelectMapScene::completed[kLevelThatOpensEndless]) isRushFree = true;

    taskBadge->setVisible(hasCompleteTip[0] || hasCompleteTip[1]);
    if (taskBadge->isVisible()) logLine("MainScene::completeTipSpriteVector");
    endlessLock->setVisible(!isRushFree);
    addOwnedPet(this);
    addHeroine(this, Globe::playerType);
    refreshTopName();
    resumeMenuMusic();

    connecting->runAction(fadeOut(0.5f));
    ring.flyIn({Ring::inTurn(0.05f), 0.3f, 0.2f});
    stage = Stage::Arriving;
}

void MainScene::showLockMessage() {
    // The last showing left the label 208 higher and transparent, so both are reset.
    lockMessage->place({.at = kLockMessagePosition, .opacity = kOpaque});
    lockMessage->runAction(spawn(moveBy(1, {0, 208}), fadeOut(1)));
    stage = Stage::LockMessage;
}

void MainScene::updateShaderMask() {
    // From 17.1 this takes 342 calls; the floor at 0 keeps the scale from turning negative and
    // mirroring the cover.
    if (staveCover) staveCover->setScaleX(std::max(staveCover->getScaleX() - 0.05f, 0.0f));
}

} // namespace game
