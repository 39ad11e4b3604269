/*
 * Reads the command line into `ServerOptions`, starts the server and waits for SIGINT or SIGTERM.
 * The main thread sleeps in `sigwait` while others serve; returning destroys the server, which
 * stops them. A failed start prints its reason and exits with a failure status.
 */
#include "server/GameServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace {

constexpr int kDefaultPort = 8041;

/// Blocked before any thread starts, so that only `sigwait` ever sees them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    server::ServerOptions options{
        .port = kDefaultPort, .dataDir = server::defaultDataDir(), .resources = CRYSTAL_RESOURCES};

    CLI::App app("The Crystal Runner game server: saved games, tasks, the treasure draw and rankings.");
    app.failure_message(CLI::FailureMessage::help);
    // Applies only to options added afterwards, so it stands before them; the help then shows
    // their default values.
    app.option_defaults()->always_capture_default();
    app.add_option("--host", options.host, "Address to listen on");
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDir, "Folder of the database");
    app.add_option("--resources", options.resources, "Folder of the baked resources");
    app.add_option("--config", options.config, "Tasks, wheel and codes (default: server/config.json in the resources)");
    CLI11_PARSE(app, argc, argv);

    try {
        // Has to precede the server, whose threads inherit the signal mask in force when they are
        // made.
        const sigset_t stopSignals = blockStopSignals();
        const server::GameServer gameServer(options);
        fmt::print("listening on {}\n", gameServer.url());
        // Output to a pipe is held back in a buffer, and a program waiting for the address would
        // not see it yet.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "crystal-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
