/*
 * Signs players in, keeps their login streaks and nicknames, and counts visits to screens. The
 * rules sit in the SQL, and the result of `change` tells whether a statement took effect.
 */
#include "server/services/Services.h"

namespace server::accounts {
namespace {

constexpr std::size_t kMaxAccountBytes = 128;
constexpr std::size_t kMaxNicknameBytes = 24; // the game allows six characters
constexpr int kMaxScreenNumber = 999;

} // namespace

Json login(State& state, const Request& request) {
    Database& database = state.database;
    const std::string& account = request.form.name("loginUserID", kMaxAccountBytes);
    // An account already known is left as it is, so the query below finds an id either way.
    database.change("INSERT OR IGNORE INTO players (account) VALUES (?)", account);
    const PlayerId player = database.number("SELECT id FROM players WHERE account = ?", account);

    // A second login on the same day matches no row and keeps the streak. With a last login on day
    // 100 and a streak of 3, day 101 makes it 4 and day 103 makes it 0.
    const bool isFirstToday = database.change(
        "UPDATE players SET login_streak = iif(login_day >= 0 AND login_day = ?2 - 1, login_streak + 1, 0),"
        " login_day = ?2 WHERE id = ?1 AND login_day < ?2",
        player, request.today());
    const auto streak = database.number("SELECT login_streak FROM players WHERE id = ?", player);

    return answer(isFirstToday ? Result::FirstLoginToday : Result::Ok,
                  {{"Desc", state.sessions.open(account, player, state.config.gameId)},
                   {"ModelObject", Json::object({{"LianXuDay", streak}})}});
}

Json saveNickname(State& state, const Request& request) {
    const std::string& name = request.form.name("nickName", kMaxNicknameBytes);
    // A clash with another player's name is ignored by the database and shows up as no change.
    if (!state.database.change("UPDATE OR IGNORE players SET nickname = ? WHERE id = ?", name, request.player))
        throw Refusal{Result::NameTaken, "该昵称已被使用"};
    return success();
}

Json countVisit(State& state, const Request& request) {
    state.database.change("INSERT INTO visits VALUES (?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
                          request.form.number("no", kMaxScreenNumber));
    return success();
}

} // namespace server::accounts
