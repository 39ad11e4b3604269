// The server against damaged requests and a damaged configuration.

#include "fuzz/Campaign.h"
#include "fuzz/Mutations.h"
#include "fuzz/StoredData.h"

#include "server/ServerFixture.h"

#include <fmt/core.h>
#include <poll.h>

using testing::HasSubstr;

namespace fuzz {
namespace {

// A non-empty `fields` starts with '&', because signedBody() puts it straight behind the sign.
struct Sample {
    std::string path;
    std::string fields;
};

// Posted in order, the table saves scores and game data before it reads them back. The loop over
// damaged requests draws from it at random instead.
const Sample kRequests[] = {
    {"User/LoginUser", "&loginUserID=guest&platform="},
    {"User/SaveNickName", "&nickName=星光"},
    {"User/StaticNumber", "&no=100"},
    {"User/SaveGameData", R"(&type=1&gameData={"type":1,"playerIdData":2})"},
    {"User/SaveGameData", R"(&type=2&gameData={"type":2,"playerLevelData":[1,2,3,4,5]})"},
    {"User/GetGameData", "&type=2"},
    {"User/GetUserTaskInfo", ""},
    {"User/SaveTaskJindu", "&jindu=1000000"},
    {"User/FinishTask", "&taskID=1"},
    {"User/GetDailyTaskInfo", ""},
    {"User/SaveDailyTaskRunResult", "&runResult=1000"},
    {"User/saveDailyTaskAwarded", "&AwardedNum=1"},
    {"User/SaveScore", "&type=0&score=500&isApend=true"},
    {"User/GetScore", "&type=0"},
    {"User/GetScoreRank", "&type=0&skipNum=0&pageSize=5"},
    {"User/AwardCDKEY", "&cdkey=202688"},
    {"User/GetJinglingDetail", ""},
    {"User/JoinJingling", "&isDiamond=true"},
    {"User/PlayJingling", ""},
    {"User/SaveJinglingScore", "&score=7"},
    {"Roulette/initItems", ""},
    {"Roulette/RefreshRouletteExt", ""},
    {"Roulette/DrawAward", "&rouletteID=1&isFree=true"},
    {"Roulette/GetAwardHis", "&pageSize=10&skipNum=0"},
    {"Roulette/GetAwardBoard", "&timeStamp=0"},
};

// clang-format off
constexpr std::string_view kHeaders[] = {
    "Range: bytes=0-1", "Range: bytes=5-9,100-200", "Range: bytes=-5,7-", "Content-Length: 5", "Expect: 100-continue",
    "Transfer-Encoding: chunked", "Content-Encoding: gzip", "Content-Encoding: br", "Accept-Encoding: gzip, br",
    "Content-Type: multipart/form-data; boundary=1", "Content-Type: application/x-www-form-urlencoded"};
// clang-format on

server::ServerOptions optionsIn(const TempFolder& folder, const std::filesystem::path& config = SERVER_CONFIG) {
    return {.dataDir = folder.path, .resources = CRYSTAL_RESOURCES, .config = config};
}

// The account's own id and sign go first, so a mutation starts from a form signed for that
// account. With id 7 and sign ab, the GetScore sample gives "userID=7&sign=ab&type=0".
std::string signedBody(const Account& account, const Sample& sample) {
    return fmt::format("userID={}&sign={}{}", account.id, account.sign, sample.fields);
}

/// All that a player sees of their own data.
std::string belongingsOf(const Account& account) {
    // Of the score answer only the score counts, since a rank beside it could move when the other
    // account scores.
    return account.post("User/GetGameData", "&type=1").body + account.post("User/GetGameData", "&type=2").body +
           account.post("User/GetUserTaskInfo").body + account.post("User/GetScore", "&type=0").json("/score") +
           account.post("Roulette/GetAwardHis", "&pageSize=10&skipNum=0").body;
}

// Damage comes in layers: headers that contradict the request, changed numbers within them, and
// changed bytes anywhere. The last layer is left out about half of the time, so that the odd
// headers also arrive as written.
std::string damagedHttp(Dice& dice) {
    const std::string body = "timeStamp=0";
    std::string request = dice.oneIn(2) ? "GET /game/qzx41/reward/reward0.png HTTP/1.1\r\n"
                                        : "POST /qzx41/Roulette/GetAwardBoard HTTP/1.1\r\n";
    for (std::size_t count = dice.below(3); count > 0; --count) {
        const std::string header(dice.pick(kHeaders));
        request += (dice.oneIn(2) ? mutateNumbers(header, dice) : header) + "\r\n";
    }
    // The true length, 11 bytes here, follows the drawn headers, so a "Content-Length: 5" or a
    // chunked encoding contradicts it. "Connection: close" asks the server to close after its
    // answer, which sendRaw() waits for.
    request += fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
    return dice.oneIn(2) ? mutateBytes(request, dice) : request;
}

/// Sends the bytes to the port on this machine, and reads until the server has closed its side.
void sendRaw(const std::string& url, const std::string& bytes) {
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The server may already have closed its side on bad bytes. MSG_NOSIGNAL turns that into an
    // error code, where SIGPIPE would end the test process.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // The server takes a closed side for a client that has gone, so a whole request is given a moment first.
    pollfd answer{.fd = connection, .events = POLLIN};
    poll(&answer, 1, 10);
    // Only the sending side is closed: a server waiting for bytes that a damaged length promised
    // sees the stream end, and its answer can still be read.
    shutdown(connection, SHUT_WR);
    // Zero is an orderly close and a negative number an error, and both end the loop.
    for (char buffer[4096]; recv(connection, buffer, sizeof buffer, 0) > 0;) continue;
    close(connection);
}

TEST(Fuzz, ARefusedRequestChangesNothingAndNoneTouchesAnotherPlayer) {
    runCases([](Dice& dice, const TempFolder& folder) {
        const server::GameServer gameServer(optionsIn(folder));
        const Account bystander(gameServer.url(), "bystander");
        const Account attacker(gameServer.url(), "attacker");
        for (const Sample& sample : kRequests) bystander.post(sample.path, sample.fields);
        const std::string belongings = belongingsOf(bystander);

        // SQLite's data_version changes on a connection only when another connection commits. This
        // one only reads, so a new version means that the server has written.
        const StoredData data(folder.path);
        httplib::Client client(gameServer.url());
        client.set_tcp_nodelay(true);
        client.set_read_timeout(60);
        for (int i = 0; i < 1000; ++i) {
            const Sample& sample = dice.pick(kRequests);
            const std::string body = mutateForm(signedBody(attacker, sample), dice);
            SCOPED_TRACE(sample.path + " " + body.substr(0, 200));
            const std::string before = data.version();
            const auto answer = client.Post("/qzx41/" + sample.path, body, "text/plain");
            // An oversized body may be turned away before it has all been sent.
            const bool isAnswered = answer && answer->status == 200;
            ASSERT_TRUE(isAnswered || body.size() > 8192);
            // Only a 200 whose result is zero or more may have written. A negative result, another
            // status or a broken connection has to leave the version as it was.
            ASSERT_TRUE((isAnswered && Reply(answer->body).result() >= 0) || data.version() == before);
        }
        EXPECT_EQ(belongingsOf(bystander), belongings);
        EXPECT_TRUE(data.isSound());
    });
}

TEST(Fuzz, TheServerOutlivesDamagedHttp) {
    runCases([](Dice& dice, const TempFolder& folder) {
        const server::GameServer gameServer(optionsIn(folder));
        const StoredData data(folder.path);
        const std::string before = data.version();
        for (int i = 0; i < 300; ++i) sendRaw(gameServer.url(), damagedHttp(dice));
        EXPECT_EQ(data.version(), before);
        // A new player is asked for on the same server, which must still answer after all 300
        // requests.
        EXPECT_EQ(Account(gameServer.url(), "player").post("User/GetUserTaskInfo").result(), 0);
    });
}

TEST(Fuzz, ADamagedConfigurationIsNamedOrServed) {
    runCases([](Dice& dice, const TempFolder& folder) {
        for (int i = 0; i < 60; ++i) {
            const auto file = folder.write("damaged.json", mutateFile(readWholeFile(SERVER_CONFIG), dice));
            try {
                // A file that loads with another gameId is passed over, so servers are started
                // only for those that keep the standard one.
                if (server::loadConfig(file).gameId != server::loadConfig(SERVER_CONFIG).gameId) continue;
            } catch (const std::runtime_error& error) {
                // Only runtime errors are caught, and they must name the file; an exception of
                // another type fails the test.
                EXPECT_THAT(error.what(), HasSubstr("damaged.json"));
                continue;
            }
            const server::GameServer gameServer(optionsIn(folder, file));
            // The rounds share one data folder, so the round number gives each server a player
            // name that earlier rounds have not used.
            const Account player(gameServer.url(), std::to_string(i));
            for (const Sample& sample : kRequests) EXPECT_NO_THROW(player.post(sample.path, sample.fields).result());
        }
    });
}

} // namespace
} // namespace fuzz
