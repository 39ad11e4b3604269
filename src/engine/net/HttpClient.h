#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    std::string tag;
    bool succeeded = false; ///< the transfer completed with a 2xx status
    long status = 0;
    std::string body;
    std::string error;
};

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;
    std::string tag;
    std::function<void(const HttpResponse&)> onComplete; ///< always called once, on the main thread, between frames
};

/// Sends requests one at a time, in order, from a worker thread, so that a read never overtakes a write.
class HttpClient {
public:
    static HttpClient& get();
    ~HttpClient();

    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds read);
    void send(HttpRequest request);

    /// Runs the completions of the transfers that have ended. The director calls it before each frame.
    void deliverAnswers();
    /// Blocks until every request sent so far has been transferred; false if `limit` passes first.
    bool waitForTransfers(std::chrono::milliseconds limit);
    /// Closes the connection and drops whatever is still queued or undelivered. For when the game ends.
    void disconnect();

private:
    HttpClient();
    struct Worker;
    std::unique_ptr<Worker> worker;
};

} // namespace engine
