#pragma once

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

/// An HTTP server on loopback that notes every request and answers as the test tells it.
class ScriptedServer {
public:
    struct Received {
        std::string method;
        std::string path;
        std::string body;
    };

    explicit ScriptedServer(httplib::Server::Handler script) {
        const auto handler = [this, script](const httplib::Request& request, httplib::Response& response) {
            {
                const std::scoped_lock lock(mutex);
                log.push_back({request.method, request.path, request.body});
            }
            script(request, response);
        };
        http.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1).set_tcp_nodelay(true);
        url = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    /// Gives every request the same answer.
    ScriptedServer(int status, std::string body)
        : ScriptedServer([=](const httplib::Request&, httplib::Response& response) {
              response.status = status;
              response.set_content(body, "text/plain");
          }) {}
    ~ScriptedServer() {
        stopping.set_value();
        http.stop();
        thread.join();
    }

    /// For a script that never answers: returns when the server stops.
    void hang() const { stopped.wait(); }

    std::vector<Received> received() {
        const std::scoped_lock lock(mutex);
        return log;
    }

    std::string url;

private:
    httplib::Server http;
    std::thread thread;
    std::mutex mutex;
    std::vector<Received> log;
    std::promise<void> stopping;
    std::shared_future<void> stopped = stopping.get_future();
};

/// An address on which nothing listens.
inline std::string refusingAddress() {
    return ScriptedServer(200, "").url;
}
