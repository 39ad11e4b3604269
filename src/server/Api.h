#pragma once

#include "server/services/Services.h"

#include <mutex>
#include <optional>

namespace server {

/// Hands each request to its service: one at a time, signature checked, inside a transaction.
class Api {
public:
    Api(Config config, const std::filesystem::path& databaseFile, Clock clock);

    /// The answer to a post to `path`, such as "User/GetScore"; none for an unknown path.
    std::optional<Json> answer(std::string_view path, std::string_view body);

private:
    Clock clock;
    std::mutex mutex;
    State state;
};

} // namespace server
