#pragma once

#include <optional>

namespace game {

/// What a host may put in place of the values in "version.plist".
struct LaunchOptions {
    std::optional<int> edition;
    std::optional<bool> isLowEnd;
    std::optional<bool> isSkipFrame;
};

/// The game's life as its host sees it. Before `launch` the host sets the engine's two folders, the server's address
/// and itself as the bridge's host; after it, it steps and draws the director until that has ended.
class Application {
public:
    Application() = delete;

    /// Reads the configuration and starts the first screen.
    static void launch(const LaunchOptions& options = {});
    /// The first half of `launch`, for those who want another first screen.
    static void configure(const LaunchOptions& options = {});

    static void enterBackground();
    static void enterForeground();

    /// Lets the uploads still queued finish, within the time-out, and drops the scenes.
    static void shutDown();
};

} // namespace game
