/*
 * Confronts the server with input it must turn down: malformed fields, oversized bodies, odd
 * download paths, faulty configurations and a sudden kill. Most tests pair the refusal with a look
 * at what should have stayed as it was. Requests that reach a known method are refused with a
 * negative Result, others with an HTTP status, and a faulty start with an exception that names the
 * reason. The last test runs the server as a separate process, because only that can be killed.
 */
#include "server/ServerFixture.h"
#include "support/ChildProcess.h"

#include <fmt/format.h>

using namespace std::string_literals;
using testing::HasSubstr;

TEST_F(ServerTest, MalformedRequestsAreRefusedAndChangeNothing) {
    const Account alice = join("alice");
    // A valid piece goes in first, so that the end of the test can tell whether a refused one
    // overwrote it.
    alice.post("User/SaveGameData", R"(&type=1&gameData={"kept":1})");
    // Saved pieces are returned inside a larger JSON answer, so text that closes its object early,
    // such as {},"Result":5, would add members to that answer. The s suffix keeps the zero byte
    // from ending its literal. 99999999999 does not fit an int, and \xe6\x98 is the beginning of a
    // three-byte UTF-8 character without its end.
    const std::pair<std::string, std::string> requests[] = {
        {"User/SaveGameData", "&type=1"},
        {"User/SaveGameData", "&type=1&gameData="},
        {"User/SaveGameData", "&type=1&gameData={\"cut\":"},
        {"User/SaveGameData", "&type=1&gameData=[1]"},
        {"User/SaveGameData", "&type=1&gameData={},\"Result\":5"},
        {"User/SaveGameData", "&type=1&gameData={}\0x"s},
        {"User/SaveGameData", "&type=1&gameData={\"a\":\"\xff\"}"},
        {"User/SaveGameData", "&type=1&gameData=" + std::string(8000, '[')},
        {"User/SaveGameData", "&type=1&gameData={\"a\":1.00000000001e-2147483639}"},
        {"User/SaveGameData", "&type=1 OR 1&gameData={}"},
        {"User/SaveScore", "&type=0&score=-5&isApend=true"},
        {"User/SaveScore", "&type=0&score=99999999999&isApend=true"},
        {"User/SaveScore", "&type=0&score=5&isApend=yes"},
        {"User/SaveScore", "&type=2&score=5&isApend=true"},
        {"User/GetScoreRank", "&type=0&skipNum=0&pageSize=1000000"},
        {"User/SaveNickName", "&nickName=" + std::string(100, 'n')},
        {"User/SaveNickName", "&nickName=\xe6\x98"},
        {"Roulette/DrawAward", "&rouletteID=999&isFree=true"},
    };
    for (const auto& [path, fields] : requests) EXPECT_LT(alice.post(path, fields).result(), 0) << fields;
    // Logins carry no signature, hence the raw form.
    for (const char* body : {"", "&&&=", "loginUserID=&platform="})
        EXPECT_LT(alice.postRaw("User/LoginUser", body).result(), 0) << body;

    // The first piece is intact, no score was entered, and the refused draw did not use up the
    // free one.
    EXPECT_EQ(alice.post("User/GetGameData", "&type=1").json("/Desc"), R"({"kept":1})");
    EXPECT_EQ(alice.post("User/GetScore", "&type=0").number("/rank"), 0);
    EXPECT_EQ(alice.post("Roulette/initItems").number("/LeftSec4Free"), 0);
}

TEST_F(ServerTest, UnknownAndOversizedRequestsGetAnHttpError) {
    const Account alice = join("alice");
    const std::string huge =
        fmt::format(R"(userID=alice&sign={}&type=1&gameData={{"a":"{}"}})", alice.sign, std::string(20'000, 'x'));
    // A request without any answer counts as status 0, so it fails the comparison instead of
    // dereferencing an empty result.
    const auto statusOf = [](const httplib::Result& result) { return result ? result->status : 0; };

    httplib::Client client(gameServer->url());
    EXPECT_EQ(statusOf(client.Post("/qzx41/User/Nothing", "a=1", "text/plain")), 404);
    EXPECT_EQ(statusOf(client.Get("/qzx41/User/GetScore")), 404);
    EXPECT_EQ(statusOf(client.Get("/" + std::string(5000, 'a'))), 404);
    EXPECT_EQ(statusOf(client.Post("/qzx41/User/SaveGameData", huge, "text/plain")), 413);
    // The repeated letters compress to far less than 20,000 bytes, so this shows that the size
    // limit applies to the unpacked body.
    client.set_compress(true); // small on the wire
    EXPECT_EQ(statusOf(client.Post("/qzx41/User/SaveGameData", huge, "text/plain")), 413);
    EXPECT_EQ(alice.post("User/GetGameData", "&type=1").json("/Desc"), "{}");
}

TEST_F(ServerTest, DownloadsNeverLeaveTheirFolder) {
    // The s suffix is needed because the content has a zero byte in it.
    const std::string picture = "\x89PNG\0\r\n"s;
    folder.write("server/reward/reward0.png", picture);
    const std::string secret = folder.write("server/secret.txt", "secret");

    httplib::Client client(gameServer->url());
    // The client would otherwise encode paths itself; the percent sequences below have to arrive
    // as written.
    client.set_url_encode(false);
    // A successful download comes first, so the 404s that follow cannot be blamed on a wrong
    // address.
    EXPECT_EQ(client.Get("/game/qzx41/reward/reward0.png")->body, picture);
    for (const std::string& name :
         {"../secret.txt"s, "%2e%2e/secret.txt"s, "..%2fsecret.txt"s, secret, ""s, "none.png"s})
        EXPECT_EQ(client.Get("/game/qzx41/reward/" + name)->status, 404) << name;
}

TEST_F(ServerTest, ABusyPortOrAFaultyConfigurationStopsTheStartWithTheReason) {
    // Tries to start a second server beside the fixture's and returns the exception's message, or
    // "started" if none was thrown. By default it asks for port 0, so the two do not compete for a
    // port.
    const auto reasonFor = [&](const std::filesystem::path& file, int port = 0) -> std::string {
        try {
            const server::GameServer second({.port = port, .dataDir = folder.path, .config = file});
            return "started";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    const std::string& url = gameServer->url();
    // The digits after the last colon of the address are the port that the running server holds.
    EXPECT_THAT(reasonFor(SERVER_CONFIG, std::stoi(url.substr(url.rfind(':') + 1))), HasSubstr("Cannot listen"));
    EXPECT_THAT(reasonFor(folder.path / "none.json"), HasSubstr("none.json"));

    // Each row changes the first occurrence of one text in the shipped configuration and names a
    // part of the message expected. Removing the first brace spoils the syntax, tag 1 then occurs
    // twice, and an empty target in front of five makes six.
    const struct {
        std::string from, to, reason;
    } edits[] = {
        {"{", "", "at byte"},
        {"\"gameId\"", "\"id\"", "\"gameId\" is missing"},
        {"\"crabs\"", "\"dragons\"", "dragons"},
        {"\"tag\": 2,", "\"tag\": 1,", "used twice"},
        {"\"weight\": 22", "\"weight\": -1", "weight"},
        {"\"level\", \"goal\": 2,", "\"level\", \"goal\": 5,", "without a boss"},
        {"202688", "ABC", "digits"},
        {"\"dailyTargets\": [", "\"dailyTargets\": [{},", "at most 5"},
    };
    for (const auto& edit : edits) {
        std::string source = readWholeFile(SERVER_CONFIG);
        // If the configuration no longer contains the text, find gives npos and replace throws, so
        // an outdated row fails instead of testing an unedited file.
        source.replace(source.find(edit.from), edit.from.size(), edit.to);
        EXPECT_THAT(reasonFor(folder.write("edited.json", source)), HasSubstr(edit.reason));
    }
}

// SIGKILL gives the process no chance to tidy up, so whatever it has acknowledged must already be
// recoverable from the data folder.
TEST(ServerProgram, AnAcknowledgedSaveSurvivesAKill) {
    const TempFolder folder;
    const std::vector<std::string> command = {SERVER_PROGRAM, "--port",   "0",          "--data-dir",
                                              folder.path,    "--config", SERVER_CONFIG};
    // Reading the line also waits until the server listens. Port 0 lets the system choose, so the
    // address is known only from this output.
    const auto addressOf = [](ChildProcess& process) {
        const std::string line = process.readLine();
        EXPECT_THAT(line, testing::StartsWith("listening on http://127.0.0.1:"));
        return line.substr(line.find("http"));
    };

    ChildProcess killed(command);
    const Account before(addressOf(killed), "alice");
    // Each save must be acknowledged before the next is sent, so the value to find afterwards is
    // exactly 20.
    for (int coins = 1; coins <= 20; ++coins)
        ASSERT_EQ(before.post("User/SaveGameData", fmt::format(R"(&type=0&gameData={{"coins":{}}})", coins)).result(),
                  0);
    killed.stop(SIGKILL);

    ChildProcess revived(command);
    EXPECT_EQ(Account(addressOf(revived), "alice").post("User/GetGameData", "&type=0").number("/Desc/coins"), 20);
    // A polite stop, unlike the kill, ends with exit code 0.
    EXPECT_EQ(revived.stop(SIGTERM), 0);
}
