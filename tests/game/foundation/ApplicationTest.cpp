/*
 * Checks how the application reacts to its platform: messages through the Bridge, switches that
 * depend on the platform's name, and moves to the background and back. Messages are only queued
 * when sent and take effect as frames are stepped, so the tests step before they look. The state
 * is static and shared, which is why each test first sets what it relies on.
 */
#include "game/foundation/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "game/foundation/Bridge.h"
#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/LoginScene.h"
#include "game/home/MenuScene.h"
#include "game/home/NameScene.h"
#include "game/setup/SelectRoleScene.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <thread>

using namespace game;

namespace {

TEST(Bridge, MessagesFromAnotherThreadTakeEffectBetweenFrames) {
    std::thread([] {
        Bridge::backAction("login", "alice");
        Bridge::backAction("endVideo", "1");
        Bridge::backAction("endVideo", "2");
        // Action names are matched by case: this one is ignored, and the user stays alice.
        Bridge::backAction("Login", "mallory");
    }).join();
    // join() has returned, so the messages are all in, yet nothing changes before a frame is
    // stepped.
    EXPECT_FALSE(LoginScene::isLogin);

    stepFrames();
    EXPECT_TRUE(LoginScene::isLogin);
    EXPECT_EQ(HttpUtils::userId, "alice");
    EXPECT_TRUE(SelectRoleScene::isEndVideo);
    EXPECT_FALSE(MenuScene::isEndOpenningVideo);

    Application::enterBackground();
    Bridge::backAction("end", "");
    // Messages are still handled while the application is in the background.
    stepFrames();
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST(Bridge, ThePlatformDecidesOnKeyboardAndVideos) {
    Application::configure({.edition = kShopEdition});
    EXPECT_EQ(std::pair(NameScene::canCallKeyBoard, Globe::isPlayVideo), std::pair(true, false));

    // Each row starts from what the one before left: 404 after 505x has to switch the videos on
    // again.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"311", false, true}, {"505x", true, false}, {"404", true, true}, {"none", true, true}};
    for (const auto& [platform, keyboard, video] : cases) {
        Bridge::backAction("getPlatformId", platform);
        stepFrames();
        EXPECT_EQ(std::pair(NameScene::canCallKeyBoard, Globe::isPlayVideo), std::pair(keyboard, video)) << platform;
    }
}

TEST(Application, MusicFollowsTheSoundSwitchThroughTheBackground) {
    const std::string anyFile = "version.plist"; // the silent device does not decode
    Globe::setSound(false);
    Globe::playBgSound(anyFile);
    Application::enterBackground();
    Application::enterForeground();
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_EQ(Globe::playEffect(anyFile), Globe::kNoSound);

    // No second playBgSound() is needed: the music asked for while the sound was off starts with
    // the switch.
    Globe::setSound(true);
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_EQ(Globe::playEffect("music/dialog_1.ogg"), Globe::kNoSound) << "voices may be absent";
    Application::enterBackground();
    EXPECT_FALSE(audio::isMusicPlaying());
    Application::enterForeground();
    EXPECT_TRUE(audio::isMusicPlaying());
}

} // namespace
