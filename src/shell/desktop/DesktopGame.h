#pragma once

#include "server/GameServer.h"
#include "shell/desktop/DesktopHost.h"
#include "shell/desktop/Options.h"

namespace shell {

/// All that the game needs around it on a desktop, apart from a window and sound: its folders, a server and a host.
/// Make one, call `launch`, then step the director until it has ended.
class DesktopGame {
public:
    /// The built-in server reads `serverClock` from its own threads. Throws `std::runtime_error`, with a sentence for
    /// the player, when the resources are missing or that server cannot start.
    explicit DesktopGame(const Options& options, server::Clock serverClock = server::systemClock);
    /// Lets the last uploads reach the server before that stops. Drop this before the window.
    ~DesktopGame();

    void launch() const;

private:
    std::optional<int> edition;
    std::optional<server::GameServer> builtInServer;
    DesktopHost host;
};

} // namespace shell
