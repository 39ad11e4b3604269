#pragma once

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "game/foundation/Application.h"
#include "game/foundation/HttpErrorScene.h"
#include "game/foundation/net/HttpUtils.h"
#include "server/GameServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace game {

/// The game's client with no screen of its own, and all that it logs.
class ClientTest : public testing::Test {
protected:
    ClientTest() {
        setLogSink([this](std::string_view line) { logged.append(line) += '\n'; });
        files::setResourceFolder(CRYSTAL_RESOURCES);
        files::setWritableFolder(data.path);
        Application::configure();
    }
    ~ClientTest() override {
        Application::shutDown();
        setLogSink(nullptr);
    }

    /// Starts the real server, afresh on the same data, and logs in.
    void logIn() {
        HttpClient::get().disconnect();
        gameServer.reset();
        gameServer.emplace(server::ServerOptions{.dataDir = data.path, .resources = CRYSTAL_RESOURCES});
        HttpUtils::setServer(gameServer->url());
        http.login();
        settle();
    }

    /// Steps frames until every request has been answered.
    static void settle() {
        do {
            ASSERT_TRUE(HttpClient::get().waitForTransfers(std::chrono::seconds(60)));
            Director::get().step();
        } while (HttpUtils::sendNum > 0);
    }

    static bool showsError() {
        Director::get().step();
        return dynamic_cast<HttpErrorScene*>(Director::get().getScene()) != nullptr;
    }

    std::string logged;
    TempFolder data;
    std::optional<server::GameServer> gameServer;
    HttpUtils& http = HttpUtils::getInstance();
};

} // namespace game
