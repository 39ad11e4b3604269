/*
 * Checks the score boards: how scores are stored, how players are ranked and paged, and which
 * details a row shows. Two helpers wrap the requests, saveScore for storing and page for reading a
 * slice of board 0. The expected order puts higher scores first and, among equals, the player who
 * saved earlier.
 */
#include "server/ServerFixture.h"

#include <fmt/format.h>

namespace {

// The assertion leaves only this helper when it fails; the calling test goes on. The bool is
// formatted as true or false, the spelling the request needs.
void saveScore(const Account& who, int board, int score, bool adds) {
    ASSERT_EQ(who.post("User/SaveScore", fmt::format("&type={}&score={}&isApend={}", board, score, adds)).result(), 0);
}

Reply page(const Account& who, int skip, int size) {
    return who.post("User/GetScoreRank", fmt::format("&type=0&skipNum={}&pageSize={}", skip, size));
}

} // namespace

TEST_F(ServerTest, ScoresAddUpOrKeepTheBest) {
    const Account alice = join("alice");
    EXPECT_EQ(alice.post("User/GetScore", "&type=1").body, R"({"Result":0,"rank":0,"score":0})");
    // Asking for a score does not enter the player on the board, which is still empty.
    EXPECT_EQ(page(alice, 0, 4).body, R"({"Result":0,"itemCount":0,"rank":[]})");

    for (const int score : {300, 500, 400}) {
        // Board 0 adds, 300 + 500 + 400 = 1200, while board 1 keeps the highest, 500, although 400
        // comes last.
        saveScore(alice, 0, score, true);
        saveScore(alice, 1, score, false);
    }
    EXPECT_EQ(alice.post("User/GetScore", "&type=0").number("/score"), 1200);
    EXPECT_EQ(alice.post("User/GetScore", "&type=1").number("/score"), 500);
    EXPECT_EQ(page(alice, 0, 4).number("/itemCount"), 1);

    // Adding to 1200 would overflow an int, so the sum has to stop at INT_MAX.
    saveScore(alice, 0, INT_MAX, true);
    EXPECT_EQ(alice.post("User/GetScore", "&type=0").json("/score"), std::to_string(INT_MAX));
}

TEST_F(ServerTest, OwnRanksAgreeWithThePagesEvenAmongEqualScores) {
    std::vector<Account> players;
    for (const int score : {10, 30, 20, 30, 0, 20}) {
        // The size is read before the new element is added, so ids run from p0 to p5. The
        // reference holds only until the next emplace_back, which may move the elements.
        const Account& player = players.emplace_back(join(fmt::format("p{}", players.size())));
        player.post("User/SaveNickName", "&nickName=" + player.id);
        saveScore(player, 0, score, true);
    }
    std::vector<int> ranks;
    for (const Account& player : players) {
        const int rank = ranks.emplace_back(player.post("User/GetScore", "&type=0").number("/rank"));
        // Skipping rank - 1 rows must land on the player's own row, so both requests have to break
        // ties alike.
        EXPECT_EQ(page(player, rank - 1, 1).text("/rank/0/nickName"), player.id);
    }
    // The two 30s take ranks 1 and 2 in order of saving, the 20s take 3 and 4, then 10 is fifth
    // and 0 sixth.
    EXPECT_THAT(ranks, testing::ElementsAre(5, 1, 3, 2, 6, 4));
    // Six players less four skipped leaves two rows, though five were asked for.
    EXPECT_EQ(page(players[0], 4, 5).size("/rank"), 2u);
}

TEST_F(ServerTest, HeadAndLevelComeFromTheSavedGame) {
    const Account alice = join("alice");
    saveScore(alice, 0, 7, true);
    alice.post("User/SaveGameData", R"(&type=1&gameData={"playerIdData":3})");
    alice.post("User/SaveGameData", R"(&type=2&gameData={"playerLevelData":[2,3,4,9,5]})");
    // The expected level 9 stands at index 3 of the list, the same number as the head.
    EXPECT_EQ(page(alice, 0, 1).json("/rank/0"), R"({"Head":3,"nickName":"","Score":7,"Lv":9})");

    // One player's nonsense must not break the board for the others.
    alice.post("User/SaveGameData", R"(&type=1&gameData={"playerIdData":77})");
    alice.post("User/SaveGameData", R"(&type=2&gameData={"playerLevelData":"high"})");
    // An unusable head falls back to 0 and an unusable level to 1, and the row stays on the board.
    EXPECT_EQ(page(alice, 0, 1).json("/rank/0"), R"({"Head":0,"nickName":"","Score":7,"Lv":1})");
}
