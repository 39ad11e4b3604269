/*
 * Checks that the player's progress survives the trip to the server and back, and that an answer
 * changes the game only where its values fit. The table from savedPieces() drives the tests: its
 * cells point at the game's live statics, so a test writes those statics, turns the pieces into
 * JSON and compares the texts. Requests leave through http, and their answers are handled later,
 * while settle() runs. The order of calls before settle() therefore decides which state an answer
 * meets.
 */
#include "game/foundation/Globe.h"
#include "game/foundation/net/SavedPiece.h"
#include "game/home/MenuScene.h"
#include "game/home/NameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"
#include "support/ClientFixture.h"

#include <fmt/core.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The texts are a snapshot of the values behind the cells, so comparing two calls compares the
// profile without naming its variables.
std::vector<std::string> wholeProfile() {
    std::vector<std::string> pieces;
    for (const SavedPiece& piece : savedPieces()) pieces.push_back(piece.toJson());
    return pieces;
}

/// Gives every cell of the profile a value that may be restored; two different rounds differ in every piece.
void scramble(int round) {
    for (const SavedPiece& piece : savedPieces()) {
        for (std::size_t i = 0; i < piece.cells.size(); ++i) {
            // With an upper bound of 15, the first cell gets 14 in round 1 and 15 in round 2.
            // Bounded numbers and most switches follow only the parity of step, so the rounds to
            // be compared must differ in parity.
            const Bounds bounds = piece.boundsOf(i);
            const int step = round + static_cast<int>(i);
            if (auto* cell = std::get_if<int*>(&piece.cells[i]))
                **cell = bounds.most == Bounds{}.most ? 100 + step : bounds.most - step % 2;
            // A switch with a lower bound of 1 may not be restored as false, so it stays true in
            // either round.
            if (auto* cell = std::get_if<bool*>(&piece.cells[i])) **cell = bounds.least == 1 || step % 2 == 1;
            // The first float is the same tiny number in either round, to carry an exponent
            // through the JSON; the difference comes from the later cells.
            if (auto* cell = std::get_if<float*>(&piece.cells[i])) **cell = i == 0 ? 1e-6f : 0.035f * step;
            // The quote has to be escaped in JSON, while the percent and equals signs have a
            // meaning in form bodies.
            if (auto* cell = std::get_if<std::string*>(&piece.cells[i])) **cell = fmt::format("星\"{}%=", round);
        }
    }
}

} // namespace

TEST_F(ClientTest, EveryPieceIsStillThereAfterARestart) {
    logIn();
    scramble(1);
    const auto saved = wholeProfile();
    for (const SavedPiece& piece : savedPieces()) http.saveGameData(piece.type);
    settle();

    // Overwriting the memory takes the place of the restart. Each piece must really have changed,
    // or one that was never fetched would still match at the end.
    scramble(2);
    ASSERT_THAT(wholeProfile(), testing::Pointwise(testing::Ne(), saved));
    logIn();
    for (const SavedPiece& piece : savedPieces()) http.getGameData(piece.type);
    settle();
    EXPECT_EQ(wholeProfile(), saved);
    EXPECT_TRUE(http.isIdle);

    // A brace in the log would betray a JSON body written there, whatever its content.
    for (const std::string& secret : {HttpUtils::userToken, HttpUtils::sign, std::string("userID"), std::string("{")})
        EXPECT_THAT(logged, testing::Not(HasSubstr(secret)));
}

// Stored games depend on these: the number, the key and how many values travel.
TEST(SavedPieces, KeepTheirStoredForm) {
    std::string form;
    for (const SavedPiece& piece : savedPieces())
        form += fmt::format("{}:{}:{} ", static_cast<int>(piece.type), piece.key, piece.cells.size());
    // The numbers have gaps, such as 30, which other tests use as a type without a piece.
    EXPECT_EQ(form,
              "0:itemData:11 1:playerIdData:1 2:playerLevelData:5 3:attributeLevelData:20 4:attributeAddData:20 "
              "5:attributePropIndexData:5 6:playerSkillData:5 7:playerSkillActiveData:15 8:playerMagicData:5 "
              "9:dressIdData:5 10:dressAddData:30 11:dressNeedMagicData:15 12:dressAllMagicData:1 "
              "13:dressCurMagicData:1 14:dressSecretRoleMagicData:1 15:dressActiveData:25 16:dressUpData:25 "
              "17:petData:5 18:petFragData:5 19:petRewardData:25 20:levelUnlockData:20 21:levelMagicNumData:40 "
              "22:levelHasMagicData:60 23:levelMainTaskData:20 24:levelBranchTaskData:20 25:playerUnlockData:5 "
              "26:playerLoginDayData:1 27:treasureNumData:1 28:treasureGoldNumData:1 29:tutorialData:9 31:nickName:1 "
              "33:levelCollectData:40 34:levelPassData:20 37:fontTypeData:1 38:isGotAllItem:1 39:endlessData:3 "
              "40:petRescueNumData:5 100:boardIndex:1 101:currentItemGotStarNum:1 ");

    // Rows are laid end to end, so propAdd[1][0] travels as the fifth value, behind the four of
    // row 0. The fragments, player type and nickname are not set here; the test needs their
    // starting values on entry.
    Player::propAdd[0] = {0.3f, 1e6f, 0, 0};
    Player::propAdd[1][0] = 2;
    EXPECT_THAT(findSavedPiece(GameData::AttributeBonuses)->toJson(), HasSubstr(":[0.3,1e+06,0,0,2,0,"));
    EXPECT_EQ(findSavedPiece(GameData::PetFragments)->toJson(), R"({"type":18,"petFragData":[3,0,0,0,0]})");
    EXPECT_EQ(findSavedPiece(GameData::PlayerType)->toJson(), R"({"type":1,"playerIdData":0})");
    EXPECT_EQ(findSavedPiece(GameData::NickName)->toJson(), R"({"type":31})");
}

TEST_F(ClientTest, APieceTheServerLacksIsUploadedBeforeTheClientIsIdle) {
    logIn();
    HttpUtils::coins() = 77;
    http.getGameData({GameData::Items, GameData::CharactersUnlocked});
    // A single step after the transfers handles both answers, while the uploads they cause are
    // still under way. Calling settle() here would finish those too and hide the state being
    // checked.
    HttpClient::get().waitForTransfers(HttpUtils::kTimeout);
    Director::get().step();
    EXPECT_FALSE(http.isIdle);
    EXPECT_TRUE(MenuScene::isGetCharacterInfo);
    settle();

    // Only the server can bring back 77 now, which proves that the upload arrived.
    HttpUtils::coins() = 0;
    http.getGameData(GameData::Items);
    settle();
    EXPECT_EQ(HttpUtils::coins(), 77);
}

TEST_F(ClientTest, ARestoreDoesNotUndoAChangeUploadedAfterItLeft) {
    logIn();
    http.saveGameData(GameData::Items);
    http.getGameData(GameData::Items);
    // The restore already under way will bring the older coins. The save that leaves after it
    // makes that answer stale, so the 5 has to stay.
    HttpUtils::coins() = 5;
    http.saveGameData(GameData::Items);
    settle();
    EXPECT_EQ(HttpUtils::coins(), 5);

    // An upload that left first is no reason to ignore the answer.
    http.saveGameData(GameData::Items);
    http.getGameData(GameData::Items);
    // This 6 is never uploaded. The only save left before the request and carried 5, so the answer
    // is taken and puts 5 back.
    HttpUtils::coins() = 6;
    settle();
    EXPECT_EQ(HttpUtils::coins(), 5);
}

TEST_F(ClientTest, ARestoreTakesOnlyWhatFits) {
    // Answers are handed straight to handleData(), without a request. The tripled braces leave one
    // real pair around the piece, so an empty piece gives an empty Desc.
    const auto restore = [&](int type, std::string_view piece) {
        http.handleData("getGameData", fmt::format(R"({{"Result":0,"Type":{},"Desc":{{{}}}}})", type, piece));
    };
    const auto before = wholeProfile();
    const std::pair<int, std::string_view> unfit[] = {
        {0, R"("itemData":7)"},
        {0, R"("itemData":[null,"1",1.5,[],{},4294967296])"},
        {1, R"("playerIdData":5)"},
        {1, R"("playerIdData":-1)"},
        {2, R"("playerLevelData":[16,0])"},
        {3, R"("attributeLevelData":[4,-1])"},
        {0, R"("itemData":[-1])"},
        {4, R"("attributeAddData":[1e39,true,1e9,-1])"},
        {31, R"("nickName":"\udc00")"},
        {34, R"("levelPassData":[2147483647])"},
        {5, R"("attributePropIndexData":[4,-2])"},
        {6, R"("playerSkillData":[4])"},
        {7, R"("playerSkillActiveData":[1])"},
        {9, R"("dressIdData":[5])"},
        {20, R"("levelUnlockData":[false])"},
        {31, R"("nickName":12)"},
        {100, R"("boardIndex":4)"},
    };
    for (const auto& [type, piece] : unfit) {
        // Clearing the log first ties the message to this case.
        logged.clear();
        restore(type, piece);
        EXPECT_EQ(wholeProfile(), before) << piece;
        EXPECT_THAT(logged, HasSubstr("not taken")) << piece;
    }

    // Values are judged one by one: 15 and 3 are taken, while 99 is refused and leaves its cell at
    // 1.
    restore(2, R"("playerLevelData":[15,99,3])");
    EXPECT_THAT(Player::playerLv, ElementsAre(15, 1, 3, 1, 1));
    // The piece has five cells, so the fifth value reaches pet 4 and the last two are dropped.
    restore(18, R"("petFragData":[1,2,3,4,5,6,7])");
    EXPECT_THAT(Pet::petNeedFragment[4], ElementsAre(5, 5));
    restore(30, "");
    EXPECT_EQ(HttpUtils::sendNum, 0);
    EXPECT_FALSE(showsError());
}

} // namespace game
