/*
 * Follows the client's requests to a server and the answers into the static fields of the screens
 * that show them. Most tests log in, queue requests through `http` and call settle() before they
 * look at the fields. Others hand made-up answers straight to handleData(), to reach values that
 * the server would not give. Since the fields are static, later steps build on what earlier
 * answers left, and several checks rely on a value staying as it was.
 */
#include "game/home/DailyAwardScene.h"
#include "game/home/MainScene.h"
#include "game/home/NameScene.h"
#include "game/home/rankings/RankScene.h"
#include "game/home/settings/ExchangeScene.h"
#include "game/home/tasks/TaskScene.h"
#include "game/home/treasure/RecordScene.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/setup/EndlessResultScene.h"
#include "game/setup/EndlessScene.h"
#include "support/ClientFixture.h"

#include <fmt/format.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// An answer does not say which screen asked, so the reader goes by this static value. It has to be
// set before the answer is handled; 2 sends ranks to EndlessResultScene.
void askAs(int screen) {
    RankScene::rankType = static_cast<decltype(RankScene::rankType)>(screen);
}

std::string listOf(std::size_t count, std::string_view element) {
    return fmt::format("[{}]", fmt::join(std::vector(count, element), ","));
}

} // namespace

TEST_F(ClientTest, NicknamesAndAwardCodesMayBeRefusedWithoutAnError) {
    logIn();
    EXPECT_EQ(HttpUtils::isLogin, 1);
    http.saveNickName("星光");
    http.getAwardCDKEY("202688");
    settle();
    EXPECT_TRUE(ExchangeScene::canGet);
    // Ids and counts run in parallel: 2000 of award 0, 50 of award 1 and 2 of award 2.
    EXPECT_THAT(ExchangeScene::awardIdVector, ElementsAre(0, 1, 2));
    EXPECT_THAT(ExchangeScene::awardCountVector, ElementsAre(2000, 50, 2));

    // A second player asks for a nickname that the first one has taken. The refusal lands in the
    // fields and must not open the error screen.
    HttpUtils::userId = "second";
    logIn();
    http.saveNickName("星光");
    http.getAwardCDKEY("");
    settle();
    EXPECT_FALSE(NameScene::canNickName);
    EXPECT_FALSE(ExchangeScene::canGet);
    EXPECT_EQ(ExchangeScene::failDesc, "兑换码无效");
    EXPECT_FALSE(showsError());
}

TEST_F(ClientTest, TasksTravelToTheServerAndBack) {
    logIn();
    http.saveTaskProgress(1);
    http.saveDailyTaskRunResult(3);
    http.getTaskGroup();
    http.getDailyTask();
    settle();
    EXPECT_THAT(MainScene::hasCompleteTip, ElementsAre(true, true));
    EXPECT_THAT((std::array{TaskScene::taskAward1Type, TaskScene::taskAward1Num, TaskScene::taskAward2Type,
                            TaskScene::taskAward2Num}),
                ElementsAre(0, 500, 1, 20));

    // taskId was filled by the getTaskGroup() answer above, so the first settle() has to come
    // before this.
    http.saveTaskGroupFinished(TaskScene::taskId);
    http.saveDailyTaskAward(1);
    http.getTaskGroup();
    http.getDailyTask();
    settle();
    EXPECT_THAT(MainScene::hasCompleteTip, ElementsAre(false, false));
    EXPECT_EQ(TaskScene::requestTaskProgress, 200);
    EXPECT_THAT((std::array{TaskScene::getAwardTimes, TaskScene::currentDailyRunDistance, TaskScene::requestRunDistance,
                            TaskScene::dailyAwardType, TaskScene::dailyAwardNum}),
                ElementsAre(1, 3, 5, 1, 10));

    // Seven awards taken is past the end of five targets, so the last one, 50, is used. The tip
    // stays off although 99 has passed it, as no award is left.
    http.handleData("getDailyTask", R"({"Result":0,"AwardedNum":7,"target":[1,2,3,4,50],"ResultNow":99})");
    EXPECT_EQ(TaskScene::getAwardTimes, 7);
    EXPECT_EQ(TaskScene::requestRunDistance, 50);
    EXPECT_FALSE(MainScene::hasCompleteTip[1]);
    http.handleData("getTaskGroup", R"({"Result":0,"ModelObject":[0,9,1,16]})");
    EXPECT_EQ(TaskScene::taskMapIndex, 16);
    EXPECT_EQ(TaskScene::requestTaskProgress, 1);
}

TEST_F(ClientTest, ADrawReachesTheRecordsAndTheBoard) {
    logIn();
    http.saveNickName("星光");
    http.getTreasureData();
    http.refreshRouletteExt();
    settle();
    // Stops the test on a wrong size, since element 1 is read next.
    ASSERT_THAT(TreasureScene::leftPropVector, SizeIs(8));
    EXPECT_THAT(TreasureScene::rightPropVector, SizeIs(6));
    // A copy, because the later getTreasureData() fills the vector again.
    const WheelItem item = TreasureScene::leftPropVector[1];
    EXPECT_THAT(item, testing::FieldsAre("1", 1, "星钻", 30, 14, 0, testing::Ne(""), "0", 2, 1));

    http.saveAwardRecord(item.tag, true);
    // The second free draw must not count: one record is expected below.
    http.saveAwardRecord(item.tag, true);
    http.getTreasureData();
    http.getAwardRecordList(10, 0);
    for (int visit = 0; visit < 2; ++visit) {
        // settle() inside the loop lets the second visit send the timeStamp that the first one
        // left. The draw must still be on the board exactly once.
        http.getAwardBoard(TreasureScene::timeStamp);
        settle();
    }
    EXPECT_GT(TreasureScene::curTime, 0);
    EXPECT_EQ(RecordScene::treasureRecordAllNum, 1);
    EXPECT_THAT(RecordScene::treasureRecordVector, ElementsAre(testing::EndsWith(" 获得星钻x30")));
    EXPECT_THAT(TreasureScene::playerPropDescVector, ElementsAre("[星光]"));
    EXPECT_THAT(TreasureScene::playerPropDescVector1, ElementsAre("星钻x30"));
}

TEST_F(ClientTest, ScoresGoToTheScreenThatAsked) {
    logIn();
    http.saveNickName("星光");
    http.saveScore(0, 40, true);
    http.saveScore(1, 900, false);
    for (const int screen : {0, 1, 2}) {
        askAs(screen);
        // Screens 1 and 2 both ask for score type 1, so the type alone cannot tell whose answer it
        // is. Each round settles before askAs() changes the screen.
        http.getScore(screen == 0 ? 0 : 1);
        http.getScoreRank(screen == 0 ? 0 : 1, 4, 0);
        settle();
    }
    EXPECT_EQ(RankScene::myRank, 1);
    EXPECT_EQ(RankScene::myRankScore, 40);
    EXPECT_EQ(EndlessScene::myScore, 900);
    EXPECT_EQ(RankScene::myEndlessRankScore, 900);
    EXPECT_THAT(EndlessResultScene::nameVector, ElementsAre("星光"));

    http.handleData("getScore", R"({"Result":0,"rank":20,"score":5})");
    // A negative result is ignored, so the rank stays 20. With ten to a page, rank 20 is on the
    // page that starts at 11, and the two empty entries become 11 and 12. The 31 items fill pages
    // 0 to 3.
    http.handleData("getScore", R"({"Result":-1,"rank":77})");
    http.handleData("getScoreRank", R"({"Result":0,"itemCount":31,"rank":[{},{}]})");
    EXPECT_THAT(EndlessResultScene::rankVector, ElementsAre(11, 12));
    EXPECT_EQ(EndlessResultScene::maxPageIndex, 3);
    EXPECT_FALSE(showsError());
}

TEST_F(ClientTest, TheServerTakesTheRequestsWhoseAnswersNobodyReads) {
    logIn();
    http.sendDataCount(102);
    http.getJinglingDetail();
    http.joinJingling("true");
    http.playJingling();
    http.saveJinglingScore(5);
    settle();
    EXPECT_FALSE(showsError());
}

TEST_F(ClientTest, ListsAreCutToTheirBoardsAndUnfitValuesAreLeftOut) {
    askAs(2);
    http.handleData("getScoreRank", R"({"Result":0,"rank":)" + listOf(50, "{}") + "}");
    EXPECT_THAT(EndlessResultScene::rankVector, SizeIs(10));

    // Set beforehand to show that "soon", which is no number, leaves the old value in place.
    TreasureScene::curTime = 9;
    http.handleData("getTreasure",
                    fmt::format(R"({{"Result":0,"LeftSec4Free":"soon","ItemBase":{0},"ItemTemp":{0},"ItemExt":{0}}})",
                                listOf(20, R"(["../../x",0,7,1,-5])")));
    EXPECT_EQ(TreasureScene::curTime, 9);
    EXPECT_THAT(TreasureScene::rightPropVector, SizeIs(6));
    ASSERT_THAT(TreasureScene::leftPropVector, SizeIs(8));
    // The slot is kept, but the text "../../x" is not taken into it.
    EXPECT_THAT(TreasureScene::leftPropVector[0], testing::FieldsAre("", 0, "", 1, 0, 0, "", "", 0, 0));

    http.handleData("login", R"({"Result":1,"ModelObject":{"LianXuDay":9}})");
    http.handleData("login", R"({"Result":1,"ModelObject":{"LianXuDay":-3}})");
    http.handleData("login", R"({"Result":1})");
    // The 9 is taken, while the negative value and the missing object both leave it alone.
    EXPECT_EQ(DailyAwardScene::getAwardDays, 9);
}

TEST_F(ClientTest, NoShapeOfAnswerCrashesAReader) {
    const char* tags[] = {"login",       "saveNickName", "getAwardCDKEY",   "getScore",           "getScoreRank",
                          "getTreasure", "refreshExt",   "saveAwardRecord", "getAwardRecordList", "getAwardBoard",
                          "getGameData", "getTaskGroup", "getDailyTask"};
    const char* keys[] = {"Desc",         "ModelObject", "Type",     "rank",     "score",   "itemCount",
                          "LeftSec4Free", "ItemBase",    "ItemTemp", "ItemExt",  "hisList", "timeStamp",
                          "AwardedNum",   "Award",       "target",   "ResultNow"};
    std::vector<std::string> shapes = {"null", "true", "-2147483648", "2147483647", "1e300", "\"x\"", "{}", "[]"};
    // `plain` stays 8 while the vector grows. The first eight turns add lists of the plain shapes
    // and the next eight add lists of those lists, which makes 24 shapes.
    for (std::size_t i = 0, plain = shapes.size(); i < 2 * plain; ++i) shapes.push_back(listOf(12, shapes[i]));

    for (const std::string& shape : shapes) {
        // A result of 0 lets the readers go on to the other fields instead of stopping at a
        // refusal. Each of the 16 keys then gets the same shape, whether or not the tag uses it.
        std::string body = R"({"Result":0)";
        for (const char* key : keys) body += fmt::format(",\"{}\":{}", key, shape);
        // The screen decides where scores and ranks go, so each body is read once for each of the
        // three.
        for (const int screen : {0, 1, 2}) {
            askAs(screen);
            for (const char* tag : tags) http.handleData(tag, body + "}");
        }
    }
    EXPECT_FALSE(HttpErrorScene::isError);
}

} // namespace game
