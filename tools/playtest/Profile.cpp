/*
 * Sets up an account on the server by replaying the lines of a text file as ordinary requests.
 * uploadProfile logs in and then walks the file, in which a line is a piece of save data, a
 * command or a comment. A request waits for its answer before the next line is read, so later
 * lines can build on earlier ones. The current account lives in HttpUtils::userId, which a "user"
 * line replaces for the lines after it.
 */
#include "playtest/Profile.h"

#include "engine/formats/PropertyList.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/Globe.h"
#include "game/foundation/HttpErrorScene.h"
#include "game/foundation/net/HttpUtils.h"
#include "playtest/Driver.h"
#include "playtest/Words.h"

#include <fmt/core.h>

#include <fstream>
#include <tuple>

using namespace game;

namespace playtest {
namespace {

void awaitAnswer(std::string_view line) {
    // The error flag is read last, because it can tell of this request only once its answer has
    // been delivered.
    HttpClient::get().waitForTransfers(2 * HttpUtils::kTimeout);
    HttpClient::get().deliverAnswers();
    if (HttpErrorScene::isError) throw Failure(fmt::format("the server refused the profile's line: {}", line));
}

void logIn(std::string_view user) {
    HttpUtils::userId = user;
    HttpUtils::getInstance().login();
    awaitAnswer(fmt::format("user {}", user));
}

void post(std::string_view path, std::string_view parameters) {
    HttpClient::get().send({
        .method = HttpRequest::Method::Post,
        .url = HttpUtils::loginUrl + std::string(path),
        .body = fmt::format("userID={}&sign={}&{}", HttpUtils::userId, HttpUtils::sign, parameters),
        .onComplete = [](const HttpResponse& answer) { HttpUtils::getInstance().handleData("profile", answer.body); },
    });
    awaitAnswer(parameters);
}

void uploadLines(const std::filesystem::path& file) {
    constexpr std::string_view kPiece = R"({"type":)";

    std::ifstream lines(file);
    if (!lines) throw Failure("cannot read " + file.string());
    for (std::string line; std::getline(lines, line);) {
        const auto [command, argument] = splitWord(line);
        // Save data is recognised by its opening characters before any command is tried. The
        // number after them also becomes the type field: {"type":3,...} is sent whole, with
        // type=3.
        if (line.starts_with(kPiece))
            post("User/SaveGameData",
                 fmt::format("type={}&gameData={}", Globe::stringToInt(line.substr(kPiece.size())), line));
        else if (command == "post")
            std::apply(post, splitWord(argument));
        else if (command == "user")
            logIn(argument);
        else if (command == "include")
            uploadLines(file.parent_path() / argument);
        else if (!line.empty() && !line.starts_with('#'))
            throw Failure(fmt::format("{}: cannot understand \"{}\"", file.string(), line));
    }
}

} // namespace

void uploadProfile(const std::filesystem::path& file, const std::string& user) {
    // The signature needs the game's id, which the launch has not read yet.
    if (const auto version = PropertyList::load("version.plist")) HttpUtils::gameId = version->text("gameId");
    logIn(user);
    uploadLines(file);
    // A "user" line in the file may have left another account current.
    HttpUtils::userId = user;
}

} // namespace playtest
