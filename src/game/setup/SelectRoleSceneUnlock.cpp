// The purchase and the showcase of a heroine: her video, the animation that reveals her, and the offer that follows.

#include "game/setup/SelectRoleScene.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "game/foundation/Bridge.h"
#include "game/foundation/Globe.h"
#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/ChooseScene.h"
#include "game/widgets/MenuDecoration.h"
#include "game/widgets/Motions.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

#include <utility>

namespace game {
namespace {

// An index like displayed(), not the number in a file name. startVideo goes straight to the
// animation for this heroine instead of asking for character_5.mp4.
constexpr int kCharacterWithoutVideo = 4;

// Visit counters.
constexpr int kFirstHeroineShown = 200;
constexpr int kOtherHeroineShown = 201;

// Values of the countdown.
constexpr int kUnlockFrames = 200;
// The countdown falls from 200, so the larger value comes first: the armature starts to shrink
// after 60 steps, and the heroine changes behind it two steps later, at 138.
constexpr int kShrinksAt = 140;
constexpr int kRevealsAt = 138;

} // namespace

// The enum value is the index into the names, so both lists must keep the same order and length.
void SelectRoleScene::onVideoEvent(VideoEvent event) {
    constexpr std::array kNames{"PLAYING", "PAUSED", "STOPPED", "COMPLETED"};
    logLine(kNames[static_cast<int>(event)]);
}

// Keys are read in Ready alone, so no press is acted on here while a video, the animation or a
// label is running.
void SelectRoleScene::stepStage() {
    switch (stage) {
    case RoleStage::Ready: readKeys(); break;
    case RoleStage::WaitVideo:
        // The flag is polled once per step. startVideo presets it to true when videos are switched
        // off, so the next step moves straight on to the animation.
        if (isEndVideo) playCompleteCallback();
        break;
    case RoleStage::UnlockCountdown: countDownUnlock(); break;
    case RoleStage::ReadyLabelWait:
    case RoleStage::NotYetLabelWait:
        if (Label* label = stage == RoleStage::ReadyLabelWait ? readyLabel : notYetLabel; !label->hasRunningActions()) {
            label->place({.at = kScreenCentre, .visible = false});
            stage = RoleStage::Ready;
        }
        break;
    }
}

void SelectRoleScene::startShowcase() {
    HttpUtils::getInstance().sendDataCount(displayed() == 0 ? kFirstHeroineShown : kOtherHeroineShown);
    startVideo();
}

void SelectRoleScene::buy() {
    // The edition is tested first, so the short circuit keeps other editions from spending
    // anything. A list price of 300 is charged as 180, and one of 500 as 300.
    if (Globe::version != kShopEdition || !spendStarDiamonds(priceOf(displayed()))) return;
    // Saved with the payment, so that quitting during the video loses nothing.
    playerUnlock[displayed()] = true;
    // Set before startVideo, which may start the animation within the same call. countDownUnlock
    // clears it at the reveal.
    isRevealPending = true;
    HttpUtils::getInstance().saveGameData({GameData::CharactersUnlocked, GameData::Items});
    startVideo();
}

void SelectRoleScene::startVideo() {
    Globe::pauseSound();
    if (displayed() == kCharacterWithoutVideo) return playCompleteCallback();

    stage = RoleStage::WaitVideo;
    // Written before the command goes out, so a true left over from an earlier video cannot end
    // this wait at once.
    isEndVideo = !Globe::isPlayVideo;
    if (Globe::isPlayVideo)
        callJava(
            JavaCommand::playVideo(fmt::format("character_{}.mp4", displayed() + 1), JavaCommand::Video::Character));
}

void SelectRoleScene::playCompleteCallback() {
    // The armature starts at scale 0 and popIn brings it up, covering the heroine before her look
    // changes.
    unlockArmature = addArmature(this, fmt::format("dressScene/elements/{}.ExportJson", fileName[displayed()]),
                                 {.at = HeroineFigure::kOnStage, .z = 6, .scale = 0});
    unlockArmature->play(0, false);
    unlockArmature->runAction(popIn());
    Globe::playEffect("music/sfx_ui_levelup.ogg");
    Globe::playEffect(fmt::format("music/sfx_dialog_start_{}.ogg", displayed() + 1));
    countdown = kUnlockFrames;
    stage = RoleStage::UnlockCountdown;
}

void SelectRoleScene::countDownUnlock() {
    if (countdown <= 0) return finishUnlock();

    if (--countdown == kShrinksAt) {
        unlockArmature->runAction(popOut());
    } else if (countdown == kRevealsAt) {
        // A showcase passes through here too, so it also makes the displayed heroine the current
        // one and saves that choice.
        isRevealPending = false;
        Globe::playerType = displayed();
        HttpUtils::getInstance().saveGameData({GameData::CharactersUnlocked, GameData::PlayerType});
        cast[displayed()].figure->setLocked(false);
        cast[displayed()].figure->idle();
    }
}

void SelectRoleScene::finishUnlock() {
    // The member is emptied before the node goes, so it never points at a removed armature.
    std::exchange(unlockArmature, nullptr)->removeFromParent();
    // Undoes the pause from startVideo, unless the player has sound switched off.
    if (Globe::isPlaySound) audio::resumeMusic();
    stage = RoleStage::Ready;
    // The stage is already Ready here, so the screen takes keys again whether or not an offer
    // opens.
    if (Player::playerLv[displayed()] > ChooseScene::kHighestOfferedLevel) return;
    ChooseScene::chooseTag = ChooseScene::kOfferAfterUnlock;
    openOverlay(ChooseScene::create());
}

} // namespace game
