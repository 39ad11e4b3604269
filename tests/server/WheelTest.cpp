/*
 * Checks the wheel: its items, the free draw, the player's own history and the award board shared
 * by all. Draws are made with report, which names the tag won and whether the draw was free. Two
 * successive reports can belong to one draw, so the tests on history count records rather than
 * reports.
 */
#include "server/ServerFixture.h"

#include <fmt/format.h>

#include <set>

namespace {

void report(const Account& who, int tag, bool isFree) {
    ASSERT_EQ(who.post("Roulette/DrawAward", fmt::format("&rouletteID={}&isFree={}", tag, isFree)).result(), 0);
}

// Ten rows from the start of the list, which has the latest draw first.
Reply history(const Account& who) {
    return who.post("Roulette/GetAwardHis", "&pageSize=10&skipNum=0");
}

} // namespace

TEST_F(ServerTest, TheWheelIsDealtWholeAndOffersVary) {
    const Account alice = join("alice");
    const Reply wheel = alice.post("Roulette/initItems");
    EXPECT_EQ(wheel.size("/ItemBase"), 5u);
    EXPECT_EQ(wheel.size("/ItemTemp"), 3u);
    EXPECT_EQ(wheel.size("/ItemExt"), 6u);
    EXPECT_EQ(wheel.json("/ItemBase/0"), R"(["0",0,"金币",500,22,0,"可以用来训练角色","0",1,1])");

    std::set<std::string> offers;
    // The set keeps different offers only, so more than one element means that refreshing changed
    // something.
    for (int i = 0; i < 5; ++i) offers.insert(alice.post("Roulette/RefreshRouletteExt").json("/ItemExt"));
    EXPECT_GT(offers.size(), 1u);
}

TEST_F(ServerTest, OneDrawADayIsFree) {
    const Account alice = join("alice");
    const auto wait = [&] { return alice.post("Roulette/initItems").number("/LeftSec4Free"); };
    // A paid draw leaves the free one available.
    report(alice, 1, false);
    EXPECT_EQ(wait(), 0);
    report(alice, 1, true);
    // The draw is made at noon and the next free one comes at midnight, 43,200 seconds later, not
    // a full day after the draw.
    EXPECT_EQ(wait(), kDay / 2);
    now += kDay / 2;
    EXPECT_EQ(wait(), 0);
}

TEST_F(ServerTest, TheTwoReportsOfADrawAreOneRecord) {
    const Account alice = join("alice");
    alice.post("User/SaveNickName", "&nickName=星光");
    report(alice, 1, true);
    report(alice, 2, true);
    // The record shows the item of the second report. The time is the fixture's start, day 20,000
    // since 1970 at noon in UTC.
    EXPECT_EQ(history(alice).json("/hisList"), R"([["2024-10-04 12:00","星光","星钻",30,"0"]])");

    // A draw cut short by quitting must not swallow the next one.
    report(alice, 1, false);
    // Loading the wheel again ends the unfinished draw. That makes three records: the first pair,
    // the single report of tag 1, and the pair of tag 3.
    alice.post("Roulette/initItems");
    report(alice, 3, false);
    report(alice, 3, false);
    EXPECT_EQ(history(alice).number("/itemCount"), 3);
    EXPECT_EQ(history(alice).text("/hisList/0/2"), "魔法书");
    EXPECT_EQ(history(join("bob")).number("/itemCount"), 0);
}

TEST_F(ServerTest, TheAwardBoardGivesEachDrawOnceOldestFirst) {
    const Account alice = join("alice"), bob = join("bob");
    const auto board = [&](int stamp) {
        return alice.postRaw("Roulette/GetAwardBoard", fmt::format("timeStamp={}", stamp));
    };
    // The stamp returned serves as the starting point of the next request. The test's clock stands
    // still, so stamps must tell draws apart even within one second.
    const int start = board(0).number("/timeStamp");
    report(alice, 1, true);
    report(bob, 2, true);

    const Reply both = board(start);
    ASSERT_EQ(both.size("/hisList"), 2u);
    // Index 1 is bob's draw, the later of the two.
    EXPECT_EQ(both.text("/hisList/1/2"), "星钻");
    // Asking from the latest stamp must not repeat the draws already delivered.
    EXPECT_EQ(board(both.number("/timeStamp")).size("/hisList"), 0u);
}
