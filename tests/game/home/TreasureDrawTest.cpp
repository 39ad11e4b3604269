/*
 * Plays the treasure wheel from the purchase of extras to the prize and its record, and compares
 * the wheel's final position, the saved wealth and the requests sent. After the main menu is
 * reached, the game's server address is switched to a relay, which forwards requests and replaces
 * the answers whose path matches an entry in the exchanged map. An entry for the item list must be
 * set before open(), because opening the treasure screen asks for it. spinToPrize() leaves the
 * prize on show, and draw() also closes it.
 */
#include "game/home/MainScene.h"
#include "game/home/treasure/DrawFiles.h"
#include "game/home/treasure/RecordScene.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/home/treasure/WheelFace.h"
#include "game/world/player/Player.h"
#include "support/PlayedGame.h"
#include "support/ScriptedServer.h"

#include <fmt/core.h>

using namespace game;
using namespace playtest;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

// Searches depth first, the node itself before its children, and returns the first match or null
// if there is none.
template <class T>
const T* find(const Node* node) {
    const T* found = dynamic_cast<const T*>(node);
    for (const auto& child : node->getChildren())
        if (!found) found = find<T>(child);
    return found;
}

/// The game reaches its real server through a relay, at which a test can exchange answers.
class TreasureDraw : public PlayedGame {
protected:
    /// For the requests whose path contains the key. An empty answer is a failure.
    std::map<std::string, std::string> exchanged;

    /// Star diamonds that are all but sure to be drawn, and else a book, under tags that the server knows.
    void dealThreeItems() {
        // The fifth value of an item is its weight: 0 rules the coins out, and 1000000 against 1
        // makes the star diamonds nearly certain. The next free draw is five seconds away.
        exchanged["initItems"] = R"({"Result":0,"LeftSec4Free":5,"ItemBase":[
            ["my_coin",0,"金币",500,0,0,"","0",1,1], ["1",1,"星钻",30,1000000,0,"","0",2,1],
            ["2",2,"魔法书",1,1,0,"","0",3,1]]})";
    }

    void open(int starDiamonds) {
        // Doubled braces come out as single ones. The place before the last holds the coins, here
        // 0, and the last holds the star diamonds.
        store(fmt::format(R"({}{{"type":0,"itemData":[0,0,0,0,0,0,0,0,0,0,{}]}})", kNamedPlayer, starDiamonds));
        launch();
        enterMainMenu();
        // Switched only after the launch, so requestsFor() counts nothing from the login or the
        // main menu.
        HttpUtils::setServer(relay.url);
        openAgain();
    }

    static void openAgain() {
        topScreen()->openOverlay(TreasureScene::create());
        // The label depends on an answer from the server, so the wait ends when it appears and not
        // after a fixed number of frames.
        ASSERT_TRUE(stepUntil([] { return isShown("分钟免费"); }, 120));
    }

    static void spinToPrize() {
        tap({Key::Ok});
        ASSERT_TRUE(stepUntil([] { return isShown("恭喜获得"); }, 600));
        step(130);
    }

    static void draw() {
        spinToPrize();
        tap({Key::Ok});
        step(30);
    }

    static std::vector<std::string> records() {
        tap({Key::Menu, Key::Up, Key::Back});
        // The vector is static and can still be read after Back has closed the records.
        return RecordScene::treasureRecordVector;
    }

    /// Coins, star diamonds and magic books, as the server holds them.
    static std::array<int, 3> savedWealth() {
        // No real purse holds -1, so a value that the reload failed to bring cannot pass for a
        // saved one.
        HttpUtils::coins() = HttpUtils::starDiamonds() = -1;
        Player::allMagicNum[0] = -1;
        reload({GameData::Items, GameData::MagicBooks});
        return {HttpUtils::coins(), HttpUtils::starDiamonds(), Player::allMagicNum[0]};
    }

    // The wheel has eight places, 45 degrees apart, and turning it forward brings the higher
    // numbers to the top. At 90 degrees that is 8 - 2 = 6; whole turns drop out, and the last
    // remainder turns 8 into 0. A negative angle works too: -90 gives 10, and so place 2.
    static int positionAtTop() { return (8 - std::lround(find<WheelFace>(topScreen())->getRotation() / 45) % 8) % 8; }

    std::ptrdiff_t requestsFor(std::string_view word) {
        return std::ranges::count_if(relay.received(),
                                     [&](const auto& request) { return request.path.find(word) != word.npos; });
    }

private:
    void pass(const httplib::Request& request, httplib::Response& response) const {
        httplib::Client client(serverUrl);
        // The real server is asked even if its answer is replaced afterwards, so it still carries
        // out what the request wants.
        const auto answer =
            request.method == "GET" ? client.Get(request.path) : client.Post(request.path, request.body, "text/plain");
        response.status = answer->status;
        response.body = answer->body;
        // With several matching words the last in the map's order wins. An empty body becomes a
        // 503, which the game sees as a failed request.
        for (const auto& [word, body] : exchanged) {
            if (request.path.find(word) == word.npos) continue;
            response.status = body.empty() ? 503 : 200;
            response.body = body;
        }
    }

    // Taken at construction, before open() points the game at the relay, and declared ahead of the
    // relay because its handler reads it.
    const std::string serverUrl = HttpUtils::loginUrl.substr(0, HttpUtils::loginUrl.find("/qzx41"));
    ScriptedServer relay{[this](const auto& request, auto& response) { pass(request, response); }};
};

} // namespace

TEST_F(TreasureDraw, AFreeAndAPaidDrawPayWhatTheWheelAndTheRecordsShow) {
    open(500);
    std::array<int, 3> wealth{0, 500, 0};
    std::vector<std::string> won;
    // Builds the same wheel as the screen from the same items, with a bought extra at place 0, and
    // looks up which item the real wheel stopped at. The item's id serves as the index into the
    // wealth: 0 for coins, 1 for star diamonds, 2 for books.
    const auto drawAndNote = [&](std::optional<WheelItem> extra) {
        PrizeWheel wheel;
        wheel.load(TreasureScene::leftPropVector, {extra.value_or(WheelItem{})});
        if (extra) wheel.place(0);
        draw();
        const WheelItem prize = *wheel.itemAt(positionAtTop());
        wealth.at(prize.id) += prize.number;
        // The records list the newest draw first, so each one goes to the front.
        won.insert(won.begin(), fmt::format("2026-01-01 12:00 获得{}x{}", prize.name, prize.number));
    };

    tap({Key::Up});
    drawAndNote(std::nullopt);
    EXPECT_EQ(savedWealth(), wealth);

    // One extra is bought and returned, and its credit pays for another.
    for (const Key key : {Key::Down, Key::Ok, Key::Up, Key::Right, Key::Right, Key::Ok, Key::Down, Key::Down, Key::Ok,
                          Key::Up, Key::Up}) {
        tap({key});
        step(5);
    }
    drawAndNote(TreasureScene::rightPropVector[1]);
    // One extra costs 30 and a paid draw 39. The returned extra must not be charged a second time.
    wealth[1] -= 30 + 39;
    EXPECT_EQ(savedWealth(), wealth);
    EXPECT_EQ(records(), won);
}

TEST_F(TreasureDraw, NothingIsSoldToAPlayerWhoIsShortAndTheWaitRunsOut) {
    dealThreeItems();
    open(38);
    tap({Key::Up, Key::Ok});
    // With 38 star diamonds she is one short of the price, so no draw may reach the server.
    EXPECT_EQ(requestsFor("DrawAward"), 0);
    // These frames use up the five seconds of waiting, so the next draw is free and its prize
    // brings 38 + 30 = 68.
    step(300);
    draw();
    EXPECT_THAT(savedWealth(), ElementsAre(0, 68, 0));

    exchanged.clear();
    tap({Key::Right, Key::Ok, Key::Down, Key::Ok});
    tap({Key::Left, Key::Ok, Key::Left, Key::Ok});
    // Two extras at 30 leave 68 - 60 = 8, which is too little for the third.
    EXPECT_THAT(savedWealth(), ElementsAre(0, 8, 0)) << "two extras of the three asked for";
}

TEST_F(TreasureDraw, ARefusedItemGivesWayToAnotherWhichIsRecordedOnce) {
    dealThreeItems();
    exchanged["DrawAward"] = R"({"Result":1})";
    open(39);
    tap({Key::Up});
    draw();
    EXPECT_EQ(positionAtTop(), 3);
    // The 39 star diamonds are spent on the draw. The star diamonds won are refused, and the
    // single book takes their place.
    EXPECT_THAT(savedWealth(), ElementsAre(0, 0, 1));
    EXPECT_THAT(records(), ElementsAre(EndsWith("获得魔法书x1")));

    EXPECT_EQ(TreasureScene::leftPropVector[0].iconName, "my_coin");
    EXPECT_EQ(drawFiles::picture(TreasureScene::leftPropVector[0]), "treasureScene/ui/rewardDefault.png");
}

TEST_F(TreasureDraw, APrizeWithACodeIsOnlyShownAndItsInformationClosesWithBack) {
    exchanged["initItems"] = R"({"Result":0,"ItemBase":[["100",100,"礼物",1,1,0,"神秘的礼物","1",1,1]]})";
    open(0);
    tap({Key::Up});
    spinToPrize();
    EXPECT_TRUE(isShown("神秘的礼物"));
    tap({Key::Back, Key::Ok, Key::Ok, Key::Ok, Key::Ok});
    EXPECT_FALSE(isShown("恭喜获得"));
    EXPECT_EQ(requestsFor("DrawAward"), 1);
    tap({Key::Back, Key::Down});
    EXPECT_EQ(requestsFor("DrawAward"), 2);
    // A prize with a code adds nothing to the purse, however often it is drawn.
    EXPECT_THAT(savedWealth(), ElementsAre(0, 0, 0));
}

TEST_F(TreasureDraw, WorksWithoutItsDownloadsAndAsksForEachUntilItHasIt) {
    constexpr int kFiles = 20;

    // The empty entry makes every download of a picture fail, while the other requests still go
    // through.
    exchanged["/reward/"] = "";
    open(0);
    tap({Key::Up});
    draw();
    EXPECT_EQ(records().size(), 1u);

    exchanged.clear();
    for (int visit = 0; visit < 2; ++visit) {
        tap({Key::Back});
        ASSERT_EQ(topScreenName(), "MainScene");
        openAgain();
        // The failed visit asked for all 20 files and the first good one asks for them again,
        // which makes 40. The second good visit has them and must add none.
        EXPECT_EQ(requestsFor("/reward/"), 2 * kFiles);
    }
}

TEST_F(TreasureDraw, TheNewcomerWinsHerPrizeOnceAndNoDrawIsReported) {
    open(0);
    tap({Key::Back});
    // Set while the treasure screen is closed, so that the next opening starts as the newcomer's.
    MainScene::m_bIsNewHand = true;
    openAgain();
    tap({Key::Ok, Key::Back});
    spinToPrize();
    EXPECT_EQ(positionAtTop(), 2);
    tap({Key::Ok});
    ASSERT_TRUE(reach("MainScene"));
    // Her prize is fixed: 200 star diamonds at place 2, and the server is not asked for a draw.
    EXPECT_THAT(savedWealth(), ElementsAre(0, 200, 0));
    EXPECT_EQ(requestsFor("DrawAward"), 0);
}

TEST_F(TreasureDraw, TheRecordsTurnOnlyToPagesThatTheyCanAskFor) {
    open(0);
    auto& server = HttpUtils::getInstance();
    // The four books are reported first and the twenty coin prizes after them. With the newest on
    // top, the coins fill page one exactly and the books are left for page two.
    for (int report = 0; report < 24; ++report) server.saveAwardRecord(report < 4 ? 3 : 1, false);
    tap({Key::Menu, Key::Left, Key::Up});
    EXPECT_TRUE(isShown("1/2"));
    EXPECT_FALSE(isShown("获得魔法书"));

    // While the server counts as busy the next page cannot be asked for, so the page number must
    // not move ahead of the records.
    server.isIdle = false;
    tap({Key::Down});
    server.isIdle = true;
    step(40);
    EXPECT_TRUE(isShown("1/2"));

    tap({Key::Down, Key::Left, Key::Down, Key::Left});
    EXPECT_TRUE(isShown("2/2"));
    EXPECT_TRUE(isShown("获得魔法书"));
    EXPECT_FALSE(isShown("获得金币"));
}
