#include "playtest/Profile.h"

#include "engine/formats/PropertyList.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/HttpErrorScene.h"
#include "game/foundation/net/HttpUtils.h"
#include "playtest/Driver.h"

#include <fmt/core.h>

#include <fstream>
#include <regex>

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

void uploadLines(const std::filesystem::path& file) {
    static const std::regex piece(R"(\{"type":(\d+).*)");
    static const std::regex request(R"(post (\S+) ?(.*))");

    std::ifstream lines(file);
    if (!lines) throw Failure("cannot read " + file.string());
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, piece))
            post("User/SaveGameData", fmt::format("type={}&gameData={}", match.str(1), line));
        else if (std::regex_match(line, match, request))
            post(match[1], match[2]);
        else if (line.starts_with("user "))
            logIn(line.substr(line.find(' ') + 1));
        else if (line.starts_with("include "))
            uploadLines(file.parent_path() / line.substr(line.find(' ') + 1));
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
