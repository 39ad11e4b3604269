/*
 * Declares the command line's options, their checks and their defaults. `addTo` ties each option
 * to a member, which CLI11 fills while parsing, so the `Options` object must stay in place until
 * then.
 */
#include "shell/desktop/Options.h"

#include "server/GameServer.h"

#include <CLI/CLI.hpp>

namespace shell {
namespace {

// CLI11 takes an empty string as a pass and any other as the error message.
std::string checkAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://") ? ""
                                                                             : "must begin with http:// or https://";
}

std::string checkUser(const std::string& user) {
    return user.empty() ? "must not be empty" : "";
}

} // namespace

Options::Options() : dataDir(server::defaultDataDir()), resources(CRYSTAL_RESOURCES) {}

void Options::addTo(CLI::App& app) {
    // On a mistake, prints the whole help along with the error.
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--server", server, "Play on this game server instead of the built-in one")
        ->type_name("URL")
        ->check(checkAddress);
    app.add_option("--user", user, "The account to log in as")
        ->type_name("ID")
        ->check(checkUser)
        ->capture_default_str();
    // Without this option `edition` stays empty, which differs from giving 0.
    app.add_option("--edition", edition, "The edition of the game")->type_name("N");
    app.add_option("--data-dir", dataDir, "Folder for saved games and downloads")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--resources", resources, "Folder of the baked resources")->type_name("DIR")->capture_default_str();
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
}

} // namespace shell
