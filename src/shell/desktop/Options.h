#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace shell {

/// How a desktop host starts the game. The defaults play alone, on the saved game in the user's data folder.
struct Options {
    Options();

    /// Makes the fields options of a command line.
    void addTo(CLI::App& app);

    std::string server; ///< Scheme, host and port. Empty starts the built-in server.
    std::string user = "player";
    std::optional<int> edition; ///< In place of the one in `version.plist`.
    std::filesystem::path dataDir;
    std::filesystem::path resources;
    bool fullscreen = false;
};

} // namespace shell
