#pragma once

#include "engine/net/HttpClient.h"

#include <atomic>

namespace engine {

/// Performs one blocking HTTP transfer after another over a connection that it keeps open. The client's worker owns it.
class Transfer {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{std::chrono::seconds(30)};
        std::chrono::milliseconds read{std::chrono::seconds(60)}; ///< for the whole transfer
    };

    Transfer();
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpResponse perform(const HttpRequest& request, Timeouts timeouts);
    /// Makes the running transfer, and any later one, fail within about a second. Any thread may call it.
    void abandon() { isAbandoned = true; }

private:
    void prepare(const HttpRequest& request, Timeouts timeouts, std::string& body);

    void* curl = nullptr;
    std::atomic<bool> isAbandoned = false;
};

} // namespace engine
