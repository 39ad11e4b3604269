#pragma once

#include "game/foundation/Bridge.h"

#include <memory>

namespace shell {

/// Reads a command line, opens the window and runs the game until it ends. Returns the exit status.
/// Without `host` a `DesktopHost` answers the game.
int runInWindow(int argc, const char* const* argv, std::unique_ptr<game::Host> host = nullptr);

} // namespace shell
