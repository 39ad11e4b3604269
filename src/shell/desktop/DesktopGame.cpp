/*
 * Prepares the game's surroundings and takes them down again. The folders come first, then the
 * server, and last the game learns its server, user and host, so all is in place before `launch`.
 * These settings are static, so a second object would overwrite those of the first.
 */
#include "shell/desktop/DesktopGame.h"

#include "engine/core/Files.h"
#include "game/foundation/Application.h"
#include "game/foundation/net/HttpUtils.h"
#include "shell/desktop/DesktopHost.h"

#include <fmt/core.h>

namespace shell {

DesktopGame::DesktopGame(const Options& options, server::Clock serverClock, std::unique_ptr<game::Host> otherHost)
    : edition(options.edition), host(otherHost ? std::move(otherHost) : std::make_unique<DesktopHost>(options.user)) {
    engine::files::setResourceFolder(options.resources);
    engine::files::setWritableFolder(options.dataDir);
    // One file stands for the whole folder, and is looked for before a server is started.
    if (!engine::files::exists("version.plist"))
        throw std::runtime_error(fmt::format("The game's resources are not in {}.", options.resources.string()));

    if (options.server.empty())
        builtInServer.emplace(server::ServerOptions{
            .dataDir = options.dataDir, .resources = options.resources, .clock = std::move(serverClock)});
    game::HttpUtils::setServer(builtInServer ? builtInServer->url() : options.server);
    // One edition logs in to the server without asking its host who plays.
    game::HttpUtils::userId = options.user;
    game::Bridge::setHost(host.get());
}

DesktopGame::~DesktopGame() {
    // Members are destroyed after this body, so the server and the host still exist while the game
    // shuts down.
    game::Application::shutDown();
    game::Bridge::setHost(nullptr);
}

void DesktopGame::launch() const {
    game::Application::launch({.edition = edition});
}

} // namespace shell
