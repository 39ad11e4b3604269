/*
 * Runs an HTTP server on a thread of its own: POST requests under one prefix go to `Api`, whose
 * answer is sent back as JSON, and GET requests fetch files from the download folder. `Listener`
 * starts in a fixed order: limits and routes, then the port, then the thread that runs the loop. A
 * request passes `screen` before a route sees it. Destroying the `GameServer` ends the loop and
 * joins the thread.
 */
#include "server/GameServer.h"

#include "server/Api.h"

#include <fmt/format.h>
#include <httplib.h>

#include <fstream>
#include <thread>

namespace server {
namespace {

namespace fs = std::filesystem;
using Handled = httplib::Server::HandlerResponse;

constexpr std::size_t kMaxBodyBytes = 8192;
constexpr std::size_t kMaxPathBytes = 200;
constexpr std::size_t kThreads = 16;
constexpr std::size_t kRequestsPerConnection = 1000;
// An idle connection holds a thread, and stopping waits for it.
constexpr time_t kKeepAliveSeconds = 1;

// The group captures what follows the prefix, which `answer` hands to `Api` as the path.
constexpr char kApiPattern[] = "/qzx41/(.*)";
// A plain file name with no folder in it, so that no request can leave the download folder.
constexpr char kDownloadPattern[] = R"(/game/qzx41/reward/(\w+\.(png|jpg|txt)))";

enum Status { BadRequest = 400, NotFound = 404, TooLarge = 413, InternalError = 500 };

void reject(httplib::Response& response, Status status) {
    response.status = status;
    response.set_header("Connection", "close"); // the body may be left unread
}

// The download pattern admits three extensions, so whatever is not an image here is a txt file.
const char* contentType(const std::string& extension) {
    if (extension == "png") return "image/png";
    return extension == "jpg" ? "image/jpeg" : "text/plain; charset=utf-8";
}

// The folder has to exist before the database in it is opened; missing parents are made too.
fs::path databaseFile(const fs::path& dataDir) {
    fs::create_directories(dataDir);
    return dataDir / "server.db";
}

fs::path configFile(const ServerOptions& options) {
    return options.config.empty() ? options.resources / "server/config.json" : options.config;
}

} // namespace

/// The HTTP side: routes, limits and the listening thread.
class GameServer::Listener {
public:
    // The configuration is loaded while the members are built, so a faulty one throws before a
    // port is taken or a thread started.
    explicit Listener(const ServerOptions& options)
        : api(loadConfig(configFile(options)), databaseFile(options.dataDir), options.clock),
          downloads(options.resources / "server/reward") {
        configure();
        addRoutes();
        // `bind` returns the port really taken, so the address is right even when the options ask
        // for port 0.
        url = fmt::format("http://{}:{}", options.host, bind(options.host, options.port));
        thread = std::thread([this] {
            http.listen_after_bind();
            // Without this, a loop that ended at once would leave the wait below spinning forever.
            hasStopped = true;
        });
        // A stop that came before the loop had begun would be lost.
        while (!http.is_running() && !hasStopped) std::this_thread::yield();
    }

    // The stop must come first, as the thread ends only when its loop does. Joining here also
    // keeps the loop from outliving the members it uses.
    ~Listener() {
        http.stop();
        thread.join();
    }

    std::string url;

private:
    void configure() {
        // The server takes ownership of the pool and deletes it.
        http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        http.set_tcp_nodelay(true);
        http.set_keep_alive_max_count(kRequestsPerConnection);
        http.set_keep_alive_timeout(kKeepAliveSeconds);
        http.set_payload_max_length(kMaxBodyBytes);
        // The default would let a second server share the port unnoticed.
        http.set_socket_options([](socket_t socket) {
            // With this option a restarted server can take its port again while old connections
            // are still winding down.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    void addRoutes() {
        http.set_pre_routing_handler([](const auto& request, auto& response) { return screen(request, response); });
        // Taking a reader makes the library leave the body unread until `answer` asks for it, so
        // the size can be watched as data arrives.
        http.Post(kApiPattern, [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
            answer(request, response, reader);
        });
        http.Get(kDownloadPattern, [this](const auto& request, auto& response) { download(request, response); });
    }

    int bind(const std::string& host, int port) {
        // Both ways of binding come down to one rule: a negative number means failure.
        const int bound = port == 0 ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : -1;
        if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {} port {}.", host, port));
        return bound;
    }

    /// Turns away, before any of its body is read, a request that no route could take.
    static Handled screen(const httplib::Request& request, httplib::Response& response) {
        // A GET passes with any path and is left to the download route, while a POST must already
        // carry the prefix. A PUT ends here with 404.
        const bool isRouted =
            request.method == "GET" || (request.method == "POST" && request.path.starts_with("/qzx41/"));
        if (isRouted && request.path.size() <= kMaxPathBytes && !request.is_multipart_form_data())
            return Handled::Unhandled;
        reject(response, NotFound);
        return Handled::Handled;
    }

    void answer(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        // Counted here as well, since a chunked or compressed body announces no true length.
        std::string body;
        const bool isWhole = reader([&](const char* data, std::size_t size) {
            body.append(data, size);
            // Returning false stops the reading, so the body outgrows the limit by no more than
            // the piece just added.
            return body.size() <= kMaxBodyBytes;
        });
        // The size may have been exceeded by the count above or by the library's own check, which
        // sets the status itself. Any other broken read is a bad request.
        if (!isWhole)
            return reject(response, body.size() > kMaxBodyBytes || response.status == TooLarge ? TooLarge : BadRequest);

        const std::string path = request.matches[1];
        try {
            const auto json = api.answer(path, body);
            if (!json) return reject(response, NotFound);
            response.set_content(json->text(), "application/json; charset=utf-8");
        } catch (const std::exception& error) {
            // The details go to the server's log; the client sees only status 500. A `Refusal` is
            // not a `std::exception` and would pass this handler by.
            fmt::print(stderr, "server: {} failed: {}\n", path, error.what());
            reject(response, InternalError);
        }
    }

    void download(const httplib::Request& request, httplib::Response& response) const {
        std::ifstream file(downloads / request.matches[1].str(), std::ios::binary);
        if (!file) return reject(response, NotFound);
        response.set_content(std::string(std::istreambuf_iterator<char>(file), {}), contentType(request.matches[2]));
    }

    // Members are destroyed in reverse order, so `api` outlives `http`, whose handlers call it.
    Api api;
    fs::path downloads;
    httplib::Server http;
    std::atomic<bool> hasStopped = false;
    std::thread thread;
};

// An empty XDG_DATA_HOME counts as unset. Without HOME the path starts at the working directory.
fs::path defaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fs::path(dataHome) / "crystal-runner";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/crystal-runner";
}

GameServer::GameServer(const ServerOptions& options) : listener(std::make_unique<Listener>(options)) {}

// Defined here because deleting a `Listener` needs its full type, which the header only declares.
GameServer::~GameServer() = default;

const std::string& GameServer::url() const {
    return listener->url;
}

} // namespace server
