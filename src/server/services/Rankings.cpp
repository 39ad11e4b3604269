#include "server/services/Services.h"

// Of two equal scores, the player who joined first ranks higher.
namespace server::rankings {
namespace {

constexpr int kLastBoard = 1; // 0 is the story total, 1 the endless best
constexpr int kUnranked = 0;

int boardOf(const Request& request) {
    return request.form.number("type", kLastBoard);
}

} // namespace

Json saveScore(State& state, const Request& request) {
    // A total stops at the largest number that the game can read.
    state.database.change("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE"
                          " SET score = iif(?4, min(score + ?3, ?5), max(score, ?3))",
                          boardOf(request), request.player, request.form.number("score"), request.form.flag("isApend"),
                          Form::kMax);
    return success();
}

Json ownRank(State& state, const Request& request) {
    Rows own = state.database.query("SELECT own.score, 1"
                                    " + (SELECT count(*) FROM scores WHERE board = ?1 AND score > own.score)"
                                    " + (SELECT count(*) FROM scores INDEXED BY scores_by_rank"
                                    "    WHERE board = ?1 AND score = own.score AND player < ?2)"
                                    " FROM scores AS own WHERE board = ?1 AND player = ?2",
                                    boardOf(request), request.player);
    if (!own.next()) return success({{"rank", kUnranked}, {"score", 0}});
    return success({{"rank", own.number(1)}, {"score", own.number(0)}});
}

Json page(State& state, const Request& request) {
    const int board = boardOf(request);
    const Page page(request.form);
    // The page is cut from the index first, so that the skipped rows are never joined.
    Rows rows = state.database.query(
        "SELECT player, nickname, score FROM"
        " (SELECT player, score FROM scores WHERE board = ? ORDER BY score DESC, player LIMIT ? OFFSET ?)"
        " JOIN players ON id = player ORDER BY score DESC, player",
        board, page.size, page.skip);

    std::vector<Json> entries;
    while (rows.next()) {
        const saves::Heroine heroine = saves::heroineOf(state.database, rows.number(0));
        entries.push_back(Json::object(
            {{"Head", heroine.index}, {"nickName", rows.text(1)}, {"Score", rows.number(2)}, {"Lv", heroine.level}}));
    }
    return success({{"itemCount", state.database.number("SELECT size FROM board_sizes WHERE board = ?", board)},
                    {"rank", Json::array(entries)}});
}

} // namespace server::rankings
