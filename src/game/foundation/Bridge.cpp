/*
 * Links the game with its host. Commands go out through call, which runs the host's code at once
 * and returns its answer. Messages come in through backAction, which queues them on the director;
 * handle then sets the static flags and values of the screens, Globe and HttpUtils.
 */
#include "game/foundation/Bridge.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/LoginScene.h"
#include "game/home/MenuScene.h"
#include "game/home/NameScene.h"
#include "game/setup/SelectRoleScene.h"

namespace game {
namespace {

constexpr int kPlatformWithoutKeyboard = 311;
constexpr int kPlatformWithoutVideo = 505;

Host* host = nullptr;

// Both flags are set anew for each id, so this message overrides what Application::configure chose
// for them: 311 turns the keyboard off and video on, 505 the reverse.
void setPlatform(int id) {
    Globe::platformId = id;
    log("Globe::platformId:{}", id);
    NameScene::canCallKeyBoard = id != kPlatformWithoutKeyboard;
    Globe::isPlayVideo = id != kPlatformWithoutVideo;
}

// A message with an unknown name is ignored.
void handle(std::string_view message, const std::string& data) {
    using namespace BackActionMessage;
    if (message == kLogin) {
        log("login success");
        LoginScene::isLogin = true;
        HttpUtils::userId = data;
    } else if (message == kMemoryInfo) {
        LoginScene::memoryInfo = data;
    } else if (message == kPlatformId) {
        setPlatform(Globe::stringToInt(data));
    } else if (message == kEndVideo) {
        // The data is the number that playVideo put in its command, so these texts must match the
        // values of JavaCommand::Video.
        if (data == "0") MenuScene::isEndOpenningVideo = true;
        if (data == "1") SelectRoleScene::isEndVideo = true;
    } else if (message == kEnd) {
        Director::get().end();
    }
}

} // namespace

std::string JavaCommand::playVideo(std::string_view fileName, Video kind) {
    // The file "a.mp4" as the opening video gives "3,", the download address, then "a.mp4,0,".
    return fmt::format("3,{}{},{},", HttpUtils::downloadUrl, fileName, static_cast<int>(kind));
}

void Bridge::setHost(Host* value) {
    host = value;
}

std::string Bridge::call(std::string_view command) {
    log("call...");
    std::string answer = host ? host->call(command) : std::string();
    log("back...");
    return answer;
}

void Bridge::backAction(std::string message, std::string data) {
    log("get message:{}{}", message, data);
    // The closure owns both strings, because it runs after this call has returned.
    Director::get().post([message = std::move(message), data = std::move(data)] { handle(message, data); });
}

} // namespace game
