#pragma once

#include "game/foundation/Bridge.h"

namespace shell {

/// Answers the game's commands as a set-top box would: it logs the user in, has a keyboard and ends each video at once.
class DesktopHost : public game::Host {
public:
    explicit DesktopHost(std::string user);

    std::string call(std::string_view command) override;

private:
    std::string user;
};

} // namespace shell
