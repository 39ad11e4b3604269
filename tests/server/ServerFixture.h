#pragma once

#include "server/Config.h"
#include "server/GameServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include <atomic>
#include <optional>

/// An answer of the server, read by JSON pointer, such as "/rank/0/Score".
class Reply {
public:
    explicit Reply(std::string body);

    int result() const { return number("/Result"); }
    int number(const char* pointer) const;
    std::string text(const char* pointer) const;
    /// The value as compact JSON.
    std::string json(const char* pointer) const;
    std::size_t size(const char* pointer) const { return at(pointer).Size(); }

    std::string body;

private:
    const rapidjson::Value& at(const char* pointer) const;

    rapidjson::Document document;
};

/// A player who speaks the protocol by hand, logged in from the start.
class Account {
public:
    Account(std::string url, std::string id);

    Reply login();
    /// Posts the signed fields, which begin with "&".
    Reply post(const std::string& path, const std::string& fields = "") const;
    Reply postRaw(const std::string& path, const std::string& body) const;

    std::string url;
    std::string id;
    std::string token;
    std::string sign;
};

/// The shipped configuration on an empty database, at noon of a day that the test can move.
class ServerTest : public testing::Test {
protected:
    static constexpr std::time_t kDay = 24 * 60 * 60;

    ServerTest();
    void restart();
    Account join(const std::string& id) const { return {gameServer->url(), id}; }

    const server::Config config = server::loadConfig(SERVER_CONFIG);
    TempFolder folder;
    std::atomic<std::time_t> now = 20'000 * kDay + kDay / 2;
    std::optional<server::GameServer> gameServer;
};
