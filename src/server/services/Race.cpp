#include "server/services/Services.h"

// No menu leads to the race, and the game reads only the "Result" of these answers.
namespace server::race {
namespace {

Database& withRacer(State& state, const Request& request) {
    state.database.change("INSERT OR IGNORE INTO racers (player) VALUES (?)", request.player);
    return state.database;
}

} // namespace

Json detail(State& state, const Request& request) {
    Rows row =
        withRacer(state, request).query("SELECT entries, runs, best FROM racers WHERE player = ?", request.player);
    row.next();
    return success({{"ModelObject",
                     Json::object({{"entries", row.number(0)}, {"runs", row.number(1)}, {"best", row.number(2)}})}});
}

Json join(State& state, const Request& request) {
    request.form.flag("isDiamond"); // only checked: the game takes the fee itself
    withRacer(state, request).change("UPDATE racers SET entries = entries + 1 WHERE player = ?", request.player);
    return success();
}

Json play(State& state, const Request& request) {
    withRacer(state, request).change("UPDATE racers SET runs = runs + 1 WHERE player = ?", request.player);
    return success();
}

Json saveScore(State& state, const Request& request) {
    withRacer(state, request)
        .change("UPDATE racers SET best = max(best, ?) WHERE player = ?", request.form.number("score"), request.player);
    return success();
}

} // namespace server::race
