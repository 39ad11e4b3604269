#pragma once

#include "server/Calendar.h"

#include <filesystem>
#include <memory>
#include <string>

namespace server {

/// Where a player's data lives unless told otherwise: `$XDG_DATA_HOME/crystal-runner`.
std::filesystem::path defaultDataDir();

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;                    ///< 0 takes any free port.
    std::filesystem::path dataDir;   ///< Holds the database; made when missing.
    std::filesystem::path resources; ///< The treasure draw's files are served from `server/reward` below it.
    std::filesystem::path config;    ///< Empty means `server/config.json` below the resources.
    Clock clock = systemClock;       ///< Called from the server's threads.
};

/// The game server, answering on threads of its own for as long as the object lives. See docs/protocol.md.
class GameServer {
public:
    /// Returns once requests are taken. Throws `std::runtime_error` with a sentence for the user when it cannot start.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    /// Scheme, host and port, such as "http://127.0.0.1:40123".
    const std::string& url() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

} // namespace server
