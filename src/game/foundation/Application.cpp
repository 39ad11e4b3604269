/*
 * Starts, pauses and stops the game as a whole. configure merges the property lists into one store
 * and copies its settings, or the host's options in their place, into the statics of Globe and
 * HttpUtils. launch runs it first, because the edition decides which screen opens.
 */
#include "game/foundation/Application.h"

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/formats/PropertyList.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/LoginScene.h"
#include "game/home/MenuScene.h"
#include "game/home/NameScene.h"

namespace game {
namespace {

constexpr std::string_view kPropertyLists[] = {
    "strings.plist",
    "dialogScene/dialog.plist",
    "nameScene/behindName.plist",
    "nameScene/frontName.plist",
    "nameScene/keyName.plist",
    "version.plist",
};

} // namespace

void Application::configure(const LaunchOptions& options) {
    Globe::seedRandom();
    Director::get().setKeyObserver([](Key, bool isDown) { MyScene::isKeyDown = isDown; });

    PropertyList& store = configuration();
    for (const auto file : kPropertyLists) store.merge(file);
    // These need the merged lists above. An option that is set wins even when it is 0 or false,
    // since value_or tests only whether it is present.
    Globe::version = options.edition.value_or(store.integer("version"));
    Globe::isLowEnd = options.isLowEnd.value_or(store.integer("isLowEnd") != 0);
    Globe::isSkipFrame = options.isSkipFrame.value_or(store.integer("isSkipFrame") != 0);
    Globe::isMp3 = store.integer("isMp3") != 0;
    log("version:{},isLowEnd:{:d},isSkipFrame:{:d}", Globe::version, Globe::isLowEnd, Globe::isSkipFrame);

    // Has to wait until the edition is known, and comes before gameId is read from the same store
    // below.
    if (Globe::version == kDirectLoginEdition) store.merge("adInfo.plist");
    if (Globe::version == kShopEdition) {
        Globe::isPlayVideo = false;
        NameScene::canCallKeyBoard = true;
    }
    log("Globe::version:{}", Globe::version);

    HttpUtils::gameId = store.text("gameId");
    HttpUtils::writablePath = files::writableFolder();
    log("HttpUtils::writablePath:{}", HttpUtils::writablePath);
}

void Application::launch(const LaunchOptions& options) {
    configure(options);
    if (Globe::version == kDirectLoginEdition) {
        // This edition has no login screen, so the login is started here, before the menu is
        // shown.
        HttpUtils::getInstance().login();
        MyScene::showScene<MenuScene>();
    } else {
        MyScene::showScene<LoginScene>();
    }
    // Comes after showScene, so textures already loaded by that call are not affected.
    if (Globe::isLowEnd) textures::setDefaultFormat(PixelFormat::Rgba4444);
}

void Application::enterBackground() {
    Director::get().setSuspended(true);
    audio::pauseMusic();
    audio::setEffectsPaused(true);
}

void Application::enterForeground() {
    Director::get().setSuspended(false);
    // Music stays paused if the player has turned sound off. Effects need no such test, as
    // Globe::playEffect starts none while sound is off.
    if (Globe::isPlaySound) audio::resumeMusic();
    audio::setEffectsPaused(false);
}

void Application::shutDown() {
    audio::setDevice(nullptr);
    // The wait is limited by the time-out and has to come before disconnect, while transfers can
    // still finish. The director goes last.
    HttpClient::get().waitForTransfers(HttpUtils::kTimeout);
    HttpClient::get().disconnect();
    Director::get().shutDown();
}

} // namespace game
