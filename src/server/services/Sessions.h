#pragma once

#include "server/protocol/Request.h"

#include <unordered_map>

namespace server {

/// Who is logged in. Kept in memory only: no token or signature is ever written down.
class Sessions {
public:
    /// Starts a session, which ends the account's earlier one, and returns its random token.
    std::string open(const std::string& account, PlayerId player, const std::string& gameId);

    /// The player whose session signed the form. Throws a `Refusal` when none did.
    PlayerId signer(const Form& form) const;

private:
    struct Session {
        PlayerId player;
        std::string signature;
    };

    std::unordered_map<std::string, Session> byAccount;
};

} // namespace server
