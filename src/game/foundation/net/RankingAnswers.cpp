/*
 * Turns the player's own score and a page of ranking rows into the statics of the screen that
 * asked. Neither reader finds the asker in the answer: both switch on RankScene::rankType, which
 * must not change while a request is out. The own rank has to be read before the page, because the
 * page readers work out the player's page from it.
 */
#include "game/foundation/net/AnswerReaders.h"

#include "engine/core/Log.h"
#include "game/home/rankings/RankScene.h"
#include "game/home/rules/RankPages.h"
#include "game/setup/EndlessResultScene.h"
#include "game/setup/EndlessScene.h"

namespace game::answers {
namespace {

using enum RankScene::Asker;

constexpr int kLobbyRows = 8;
constexpr int kResultRows = 10;

// Every element yields a row, even when some of its fields are refused and keep their defaults.
// Dropping one would shift the places of those below it.
std::vector<RankRow> rowsOf(const AnswerValue& answer, int room) {
    std::vector<RankRow> rows;
    for (const AnswerValue& entry : answer["rank"].elements(room)) {
        RankRow& row = rows.emplace_back();
        // A head outside the known characters stays 0, so it can serve as an index of a character.
        entry["Head"].readInto(row.head, {0, kCharacterCount - 1});
        entry["nickName"].readInto(row.nickName);
        entry["Score"].readInto(row.score);
        entry["Lv"].readInto(row.level);
    }
    return rows;
}

// A count that is refused leaves lastPage alone; a missing one reads as 0 and sets it to 0.
void readLastPage(const AnswerValue& answer, int rowsPerPage, int& lastPage) {
    if (const auto players = answer["itemCount"].integer(kCountable)) lastPage = *players / rowsPerPage;
}

void fillRankings(const AnswerValue& answer) {
    readLastPage(answer, rankPages::kRows, RankScene::maxPageIndex);
    RankScene::myPageIndex = rankPages::pageOf(RankScene::myRank);
    log("RankScene::myPageIndex:{}", RankScene::myPageIndex);
    RankScene::showRanks(rowsOf(answer, rankPages::rowsOn(RankScene::pageIndex)));
}

void fillEndlessResults(const AnswerValue& answer) {
    using Results = EndlessResultScene;
    readLastPage(answer, kResultRows, Results::maxPageIndex);
    // Pages count from 0: rank 10 gives page 0 and rank 11 gives page 1. Rank 0 also gives page 0,
    // since -1 / 10 rounds towards zero.
    Results::myPageIndex = (Results::myRank - 1) / kResultRows;
    Results::rankVector.clear();
    Results::nameVector.clear();
    Results::scoreVector.clear();
    // Places are counted here, not read from the answer. Rank 23 is on page 2, so counting starts
    // at 20 and the first row gets place 21. The three lists grow together and share their
    // indexes.
    for (int place = Results::myPageIndex * kResultRows; const RankRow& row : rowsOf(answer, kResultRows)) {
        Results::rankVector.push_back(++place);
        Results::nameVector.push_back(row.nickName);
        Results::scoreVector.push_back(row.score);
    }
}

} // namespace

void readOwnScore(const AnswerValue& answer) {
    // A rankType that matches no case changes nothing and is only followed by the log line.
    switch (static_cast<int>(RankScene::rankType)) {
    case kRankings:
        answer["rank"].readInto(RankScene::myRank, kCountable);
        answer["score"].readInto(RankScene::myRankScore);
        break;
    case kEndlessLobby:
        answer["score"].readInto(EndlessScene::myScore);
        EndlessScene::showMyScore();
        break;
    case kEndlessResults:
        answer["rank"].readInto(EndlessResultScene::myRank, kCountable);
        answer["score"].readInto(RankScene::myEndlessRankScore);
        break;
    }
    log("myRank:{}", RankScene::myRank);
}

void readRankingPage(const AnswerValue& answer) {
    switch (static_cast<int>(RankScene::rankType)) {
    case kRankings: fillRankings(answer); break;
    case kEndlessLobby: EndlessScene::showRanks(rowsOf(answer, kLobbyRows)); break;
    case kEndlessResults: fillEndlessResults(answer); break;
    }
}

} // namespace game::answers
