#pragma once

#include "game/foundation/Bridge.h"
#include "server/GameServer.h"
#include "shell/desktop/Options.h"

namespace shell {

/// All that the game needs around it on a desktop, apart from a window and sound: its folders, a server and a host.
/// Make one, call `launch`, then step the director until it has ended.
class DesktopGame {
public:
    /// The built-in server reads `serverClock` from its own threads. Without `otherHost` a `DesktopHost` answers the
    /// game. Throws `std::runtime_error`, with a sentence for the player, when the resources are missing or the server
    /// cannot start.
    explicit DesktopGame(const Options& options, server::Clock serverClock = server::systemClock,
                         std::unique_ptr<game::Host> otherHost = nullptr);
    /// Lets the last uploads reach the server before that stops. Drop this before the window.
    ~DesktopGame();

    void launch() const;

private:
    std::optional<int> edition;
    std::optional<server::GameServer> builtInServer;
    std::unique_ptr<game::Host> host;
};

} // namespace shell
