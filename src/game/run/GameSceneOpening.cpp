/*
 * Leads from the end of loading to the player's walk-in, one stage per phase. updateOpening is
 * called each frame and advances when the current phase's animation, hold or key press is done.
 * The portrait and the "ready, go" share the banner, while the tip pages use a sprite of their
 * own. closeStory also serves a failed loading, so it must work with or without a story.
 */
#include "game/run/GameScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/foundation/RemoteKey.h"
#include "game/home/MainScene.h"
#include "game/run/RunStage.h"
#include "game/run/collisions/GroundCollisions.h"
#include "game/run/hud/EndlessItemBar.h"
#include "game/run/story/StoryDialog.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/Pictures.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/player/Player.h"

// From the story to the first running frame: the portrait, "ready, go", the tip pages and the walk-in.

namespace game {

namespace {

constexpr int kPortraitHoldFrames = 30;
constexpr PerCharacter<std::string_view> kPortraits{"ytzy", "rtzy", "xczy", "ddzy", "wzlzy"};

/// By scenery set. The ruins' music has been playing since the prologue.
constexpr std::string_view kAmbience[] = {"music/bgm_ambience_1.ogg", "music/bgm_ambience_5.ogg",
                                          "music/bgm_ambience_3.ogg", "music/bgm_ambience_2.ogg",
                                          "music/bgm_ambience_6.ogg"};

/// At a new player's first try of the first timed level.
bool areTipPagesDue() {
    return MainScene::m_bIsNewHand && SelectMapScene::mainTaskCompleted[0] && SelectMapScene::passLevelNum[1] == 1 &&
           SelectMapScene::passLevelNum[2] != 1;
}

} // namespace

// Most cases wait by leaving the stage as it is, so the same case runs again next frame. Each one
// starts the next phase's animation before it sets the stage that waits for it.
void GameScene::updateOpening() {
    using enum RunStage;
    switch (stage) {
    case RunStage::StoryDialog:
        // A newcomer's run has no story, so it goes straight on to closeStory, which also clears
        // story.
        if (story && !story->isOver()) return story->updateDialog(*this);
        closeStory();
        banner = addArmatureFrom(uiLayer, "ui", kPortraits[Player::shownHeroine()],
                                 {.at = {-200, 360}, .z = 10, .anchor = anchor::kCentre});
        banner->runAction(easeSineIn(moveTo(0.5f, {300, 360})));
        stage = PortraitEnter;
        break;
    case PortraitEnter:
        if (banner->hasRunningActions()) break;
        banner->play(0, true);
        stage = PortraitHold;
        break;
    case PortraitHold:
        // The counter is compared before it rises: the calls that read 0 to 29 wait, and the one
        // that reads 30 starts the leaving animation.
        if (readyHoldFrames++ < kPortraitHoldFrames) break;
        banner->play(1, false);
        stage = PortraitLeave;
        break;
    case PortraitLeave:
        if (!banner->isComplete()) break;
        // showBanner takes the portrait down and sets ReadyGo. It places banners at the screen's
        // centre, so the height is changed afterwards.
        showBanner("readygo", ReadyGo);
        banner->setPositionY(510);
        break;
    case ReadyGo:
        if (banner->isComplete()) finishReadyCue();
        break;
    case TimeModeTip:
        if (isKeyPressed(RemoteKey::Ok)) showTipPage("gameScene/ui/rushmode.png", RushModeTip);
        break;
    case RushModeTip:
        // The empty name stands for no further page: the last one is removed and the walk-in
        // begins.
        if (isKeyPressed(RemoteKey::Ok)) showTipPage({}, PreRun);
        break;
    default:
        player->update();
        collisionWithTiles();
        updateCrystal();
        collisionWithCrystal(crystalVector);
        // A wall or a pit in the way of the walk-in is the running frame's to deal with.
        if (player->isBlocked || player->isDown()) stage = Running;
    }
}

// To be called once per run, as it adds to baseLayer the two layers that loading took out. The
// start voice is heard only if there was a story.
void GameScene::closeStory() {
    if (story) Player::playVoice("start");
    story = nullptr;
    const int scenery = SelectMapScene::mapIndex;
    // A scenery index outside the table leaves the music as it is. Index 2 plays the third entry,
    // while -1 or 5 plays nothing new.
    if (scenery >= 0 && scenery < std::ssize(kAmbience)) Globe::playBgSound(kAmbience[scenery]);
    baseLayer->addChild(fgLayer);
    baseLayer->addChild(uiLayer);
}

// When the tip pages are due, PreRun is reached through the last of them, and this method returns
// before the endless item bar is considered.
void GameScene::finishReadyCue() {
    banner->removeFromParent();
    if (areTipPagesDue()) return showTipPage("gameScene/ui/timemode.png", RunStage::TimeModeTip);
    stage = RunStage::PreRun;
    if (isEndless()) itemBar = std::make_unique<EndlessItemBar>(uiLayer);
}

void GameScene::showTipPage(std::string_view picture, RunStage next) {
    if (page) page->removeFromParent();
    page = picture.empty() ? nullptr : addSprite(uiLayer, picture, {.at = kScreenCentre, .z = 10});
    stage = next;
    // Forgets the key press that led here, so that one press of Ok can't turn two pages.
    keyReset();
}

} // namespace game
