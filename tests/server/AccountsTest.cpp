/*
 * Drives the account side of the server through real requests: logins, signatures, nicknames,
 * saved pieces, award codes and the race. Each test gets its own server from the fixture and logs
 * players in with join. Where a test calls restart, it checks what the data folder preserves and
 * what is lost with the process.
 */
#include "server/ServerFixture.h"

using testing::HasSubstr;
using testing::Not;

TEST_F(ServerTest, FirstLoginOfADayCountsTheStreakFromZero) {
    // Joining logs a player in at once, so alice cannot be joined directly: her first login has to
    // happen inside the loop. The other account is renamed before that.
    Account alice = join("other");
    alice.id = "alice";
    // Each step moves the clock on from the previous one. From noon, half a day less a second is
    // 23:59:59, still the same day, so the result is 0. One more second starts the next day and
    // the streak becomes 1. The last row skips a whole day, which earns the login but drops the
    // streak to 0.
    const struct {
        std::time_t later;
        int result, streak;
    } logins[] = {
        {0, 1, 0},    {kDay / 2 - 1, 0, 0}, {1, 1, 1}, // one second takes it past midnight
        {kDay, 1, 2}, {-kDay, 0, 2},                   // a clock set back earns nothing
        {kDay, 0, 2}, {2 * kDay, 1, 0},
    };
    for (const auto& login : logins) {
        now += login.later;
        const Reply reply = alice.login();
        EXPECT_EQ(reply.result(), login.result) << &login - logins;
        EXPECT_EQ(reply.number("/ModelObject/LianXuDay"), login.streak) << &login - logins;
    }
}

// A second login replaces the signature, so the one kept from the first must fail. So must another
// player's, an empty one, one with a digit too many and one with a digit too few, since a
// signature has six digits.
TEST_F(ServerTest, OnlyTheCurrentSessionsSignatureIsTaken) {
    Account alice = join("alice");
    const std::string earlier = alice.sign;
    alice.login();
    for (const std::string& sign :
         {earlier, join("bob").sign, std::string(), alice.sign + "0", alice.sign.substr(0, 5)})
        EXPECT_LT(
            alice.postRaw("User/SaveScore", "userID=alice&sign=" + sign + "&type=0&score=9&isApend=true").result(), 0);
    // Still 0, so none of the refused requests added its 9 points.
    EXPECT_EQ(alice.post("User/GetScore", "&type=0").number("/score"), 0);

    restart();
    // The new server may listen on another port, while the account keeps the address it was given.
    alice.url = gameServer->url();
    EXPECT_LT(alice.post("User/GetScore", "&type=0").result(), 0);
    // The session token must not appear as plain text in the data folder.
    for (const auto& file : std::filesystem::directory_iterator(folder.path / "data"))
        EXPECT_THAT(readWholeFile(file), Not(HasSubstr(alice.token)));
}

TEST_F(ServerTest, NicknamesAreUniqueUntilGivenUp) {
    const Account alice = join("alice"), bob = join("bob");
    const auto name = [](const Account& who, const std::string& text) {
        return who.post("User/SaveNickName", "&nickName=" + text).result();
    };
    // Saving one's own name again succeeds. Bob gets the name only after alice has taken another,
    // and her new one consists of quotes and punctuation that must be stored as plain text.
    EXPECT_EQ(name(alice, "星光"), 0);
    EXPECT_EQ(name(alice, "星光"), 0);
    EXPECT_LT(name(bob, "星光"), 0);
    EXPECT_LT(name(bob, ""), 0);
    EXPECT_EQ(name(alice, "');--\""), 0);
    EXPECT_EQ(name(bob, "星光"), 0);
}

TEST_F(ServerTest, ASavedPieceComesBackByteForByteAndOnlyToItsOwner) {
    // Parsing and rewriting the JSON could change 1e+06, and form decoding would change the
    // percent sign, the plus and %20. Comparing the whole body catches both.
    const std::string piece = R"({"type":4,"a":[1e+06,0.3],"b":"100% a=b+c%20"})";
    ASSERT_EQ(join("alice").post("User/SaveGameData", "&type=4&gameData=" + piece).result(), 0);
    restart();
    EXPECT_EQ(join("alice").post("User/GetGameData", "&type=4").body, R"({"Result":0,"Type":4,"Desc":)" + piece + "}");
    EXPECT_EQ(join("bob").post("User/GetGameData", "&type=4").json("/Desc"), "{}");
}

TEST_F(ServerTest, AnAwardCodeIsGoodOnceForEachPlayer) {
    const auto& [code, rewards] = *config.codes.begin();
    const Account alice = join("alice");
    const Reply first = alice.post("User/AwardCDKEY", "&cdkey=" + code);
    ASSERT_EQ(first.size("/ModelObject/award"), rewards.size());
    EXPECT_EQ(first.number("/ModelObject/award/0/AwardCount"), rewards[0].count);

    // A used code, an empty one and an unknown one are refused, with a text to show the player.
    for (const std::string& refused : {code, std::string(), std::string("000000")}) {
        const Reply reply = alice.post("User/AwardCDKEY", "&cdkey=" + refused);
        EXPECT_LT(reply.result(), 0);
        EXPECT_NE(reply.text("/Desc"), "");
    }
    EXPECT_EQ(join("bob").post("User/AwardCDKEY", "&cdkey=" + code).result(), 0);
}

TEST_F(ServerTest, TheRaceKeepsEntriesRunsAndTheBestScore) {
    const Account alice = join("alice");
    alice.post("User/JoinJingling", "&isDiamond=true");
    alice.post("User/PlayJingling");
    alice.post("User/SaveJinglingScore", "&score=70");
    alice.post("User/SaveJinglingScore", "&score=50");
    // The later 50 does not replace the 70.
    EXPECT_EQ(alice.post("User/GetJinglingDetail").json("/ModelObject"), R"({"entries":1,"runs":1,"best":70})");
}
