#include "playtest/Profile.h"

#include "engine/formats/PropertyList.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/Globe.h"
#include "game/foundation/HttpErrorScene.h"
#include "game/foundation/net/HttpUtils.h"
#include "playtest/Driver.h"

#include <fmt/core.h>

#include <fstream>
#include <tuple>

using namespace game;

namespace playtest {
namespace {

void awaitAnswer(const std::string& line) {
    HttpClient::get().waitForTransfers(2 * HttpUtils::kTimeout);
    HttpClient::get().deliverAnswers();
    if (HttpErrorScene::isError) throw Failure("the server refused the profile's line: " + line);
}

void logIn(const std::string& user) {
    HttpUtils::userId = user;
    HttpUtils::getInstance().login();
    awaitAnswer("user " + user);
}

void post(const std::string& path, const std::string& parameters) {
    HttpClient::get().send({
        .method = HttpRequest::Method::Post,
        .url = HttpUtils::loginUrl + path,
        .body = fmt::format("userID={}&sign={}&{}", HttpUtils::userId, HttpUtils::sign, parameters),
        .onComplete = [](const HttpResponse& answer) { HttpUtils::getInstance().handleData("profile", answer.body); },
    });
    awaitAnswer(parameters);
}

std::pair<std::string, std::string> splitAtSpace(const std::string& text) {
    const auto space = text.find(' ');
    return {text.substr(0, space), space == text.npos ? "" : text.substr(space + 1)};
}

void uploadLines(const std::filesystem::path& file) {
    constexpr std::string_view kPiece = R"({"type":)";

    std::ifstream lines(file);
    if (!lines) throw Failure("cannot read " + file.string());
    for (std::string line; std::getline(lines, line);) {
        const auto [command, argument] = splitAtSpace(line);
        if (line.starts_with(kPiece))
            post("User/SaveGameData",
                 fmt::format("type={}&gameData={}", Globe::stringToInt(line.substr(kPiece.size())), line));
        else if (command == "post")
            std::apply(post, splitAtSpace(argument));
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
    HttpUtils::userId = user;
}

} // namespace playtest
