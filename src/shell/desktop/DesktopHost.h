#pragma once

#include "game/foundation/Bridge.h"

namespace shell {

/// Answers the game's commands as a set-top box would: it logs the user in, has a keyboard and ends each video at once.
class DesktopHost : public game::Host {
public:
    /// Is the bridge's host for as long as it lives.
    explicit DesktopHost(std::string user);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    std::string call(std::string_view command) override;

private:
    std::string user;
};

} // namespace shell
