/*
 * Runs the client against small local servers to check the bytes it sends and its handling of bad,
 * late and missing answers. A ScriptedServer gives a fixed or computed answer and, where needed,
 * records the requests. The tests point HttpUtils at it, start requests and call settle() so that
 * the answers are handled. Outcomes are then read from shared statics, the current screen and the
 * files under the data directory, so those must be in a known state before each attempt.
 */
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/home/NameScene.h"
#include "support/ClientFixture.h"
#include "support/ScriptedServer.h"

namespace game {

using namespace std::chrono_literals;

// The slash added to the address must not be doubled in the paths, and ampersands are dropped from
// values because the bodies are not encoded. The "a" of the signature is the user id without its
// ampersand, and the "b" is the Desc of the login answer.
TEST_F(ClientTest, BodiesAreSignedAndNeverEncoded) {
    ScriptedServer server(200, R"({"Result":0,"Desc":"b"})");
    HttpUtils::setServer(server.url + "/");
    HttpUtils::userId = "&a";
    HttpUtils::gameId = "c"; // so the signature begins MD5("abc")
    http.getTaskGroup();
    http.login();
    // The login answer must be handled before the next requests, or they would carry an empty sign
    // as the first one does.
    settle();
    http.saveNickName("星&光 100%");
    http.getScoreRank(0, 4, 9);
    http.getAwardRecordList(10, 20);
    http.saveScore(1, 250, false);
    http.getAwardBoard(12);
    // Type 30 has no piece, so its JSON holds the type alone.
    http.saveGameData(static_cast<GameData>(30));
    http.test();
    settle();

    std::vector<std::string> sent;
    for (const auto& request : server.received()) sent.push_back(request.path + " " + request.body);
    // The list is exact and in order, so it also shows that test() sends nothing.
    EXPECT_THAT(sent, testing::ElementsAre(
                          "/qzx41/User/GetUserTaskInfo userID=a&sign=", "/qzx41/User/LoginUser loginUserID=a&platform=",
                          "/qzx41/User/SaveNickName userID=a&sign=900150&nickName=星光 100%",
                          "/qzx41/User/GetScoreRank userID=a&sign=900150&type=0&skipNum=9&pageSize=4",
                          "/qzx41/Roulette/GetAwardHis userID=a&sign=900150&pageSize=10&skipNum=20",
                          "/qzx41/User/SaveScore userID=a&sign=900150&type=1&score=250&isApend=false",
                          "/qzx41/Roulette/GetAwardBoard timeStamp=12",
                          R"(/qzx41/User/SaveGameData userID=a&sign=900150&type=30&gameData={"type":30})"));
}

TEST_F(ClientTest, EveryFailureEndsOnTheErrorScreen) {
    const auto expectErrorFrom = [&](const std::string& url, const std::string& label) {
        // The error flag and screen of the previous attempt are cleared, or they would satisfy the
        // check by themselves.
        HttpErrorScene::isError = false;
        Director::get().replaceScene(make<Layer>());
        HttpUtils::setServer(url);
        http.login();
        settle();
        // One body used as a label is a million characters long, hence the cut.
        EXPECT_TRUE(showsError()) << label.substr(0, 40);
        EXPECT_EQ(HttpUtils::isLogin, -1);
        EXPECT_EQ(HttpUtils::sign, "");
    };
    expectErrorFrom(refusingAddress(), "refused");
    // The temporary server lives until the end of the full expression, so it keeps answering
    // during the whole call.
    expectErrorFrom(ScriptedServer(500, R"({"Result":0})").url, "HTTP 500");
    for (const std::string body :
         {"", "<html>", "[0]", "{}", R"({"Result":"0"})", R"({"Result":-1})", R"({"Result":0)"})
        expectErrorFrom(ScriptedServer(200, body).url, body);
    // A parser that recurses once per bracket would run out of stack here.
    expectErrorFrom(ScriptedServer(200, std::string(1'000'000, '[')).url, "deep nesting");
    // The eleven decimals push the exponent from -2147483639 to -2147483650, below the smallest
    // int.
    expectErrorFrom(ScriptedServer(200, R"({"Result":0,"\"\\":1.00000000001e-2147483639})").url, "wild exponent");

    // The server needs a name because its own handler calls it.
    const ScriptedServer silent([&](const auto&, auto&) { silent.hang(); });
    // Short limits keep the wait brief; they come last so that the attempts above run with the
    // usual ones.
    HttpClient::get().setTimeouts(100ms, 100ms);
    expectErrorFrom(silent.url, "time-out");
}

TEST_F(ClientTest, AnswersAfterTheErrorAreOnlyCounted) {
    logIn();
    // Both requests leave before either answer is handled, so the nickname's answer comes behind
    // the error. The flag starts as false to show whether that answer still had an effect.
    NameScene::canNickName = false;
    http.saveAwardRecord(-1, true);
    http.saveNickName("late");
    settle();
    EXPECT_TRUE(showsError());
    EXPECT_FALSE(NameScene::canNickName);
    EXPECT_FALSE(http.isIdle);
}

TEST_F(ClientTest, ADownloadIsKeptOnlyWhenItDecodesAndAlwaysCountsAsAnswered) {
    const std::string source = data.path / "source.png";
    Image{.width = 1, .height = 1, .pixels = {{1, 2, 3, 255}}}.savePng(source);
    const std::string picture = readWholeFile(source);
    const std::string font = "info size=30\ncommon lineHeight=30\nchar id=48\n";

    // Forty bytes cover the PNG signature and header, which take 33, but not the pixels, so only
    // real decoding finds the cut. The 404 carries a sound picture to show that the status counts
    // as well.
    const struct {
        int status;
        std::string bytes, name;
        bool isKept;
    } downloads[] = {
        {200, picture, "treasureScene/whole.png", true},  {200, picture.substr(0, 40), "treasureScene/cut.png", false},
        {404, picture, "treasureScene/gone.png", false},  {200, font, "treasureScene/whole.fnt", true},
        {200, "<html>", "treasureScene/page.fnt", false},
    };
    for (const auto& [status, bytes, name, isKept] : downloads) {
        ScriptedServer server(status, bytes);
        http.downloadImage(server.url + "/file", "", name);
        EXPECT_FALSE(http.isIdle);
        settle();
        EXPECT_TRUE(http.isIdle) << name;
        EXPECT_EQ(server.received().at(0).method, "GET");
        EXPECT_EQ(std::filesystem::exists(data.path / name), isKept) << name;
        // A file that was not kept reads as an empty text.
        EXPECT_EQ(readWholeFile(data.path / name), isKept ? bytes : "") << name;
    }
    EXPECT_TRUE(textures::isCached(HttpUtils::writablePath + "treasureScene/whole.png"));
    EXPECT_FALSE(showsError());
}

} // namespace game
