/*
 * Keeps a player's best distance of the day and lets the day's targets be claimed one after
 * another. Every request first goes through `beginToday`, so that what follows works on today's
 * figures. The count of claimed targets doubles as the index of the next one.
 */
#include "server/services/Services.h"

namespace server::daily {
namespace {

struct Standing {
    std::int64_t distance;
    std::int64_t claimed;
};

/// The player's standing today; the first look of a day wipes the day before.
Standing beginToday(Database& database, const Request& request) {
    // Matches only when the stored day is older, so further calls on the same day wipe nothing.
    database.change("UPDATE players SET daily_day = ?2, daily_distance = 0, daily_claimed = 0"
                    " WHERE id = ?1 AND daily_day < ?2",
                    request.player, request.today());
    Rows row = database.query("SELECT daily_distance, daily_claimed FROM players WHERE id = ?", request.player);
    row.next();
    return {.distance = row.number(0), .claimed = row.number(1)};
}

Json rewardOf(const DailyTarget& target) {
    // Sent as a bare pair: 50 coins become [0,50].
    return Json::array({target.reward.type, target.reward.count});
}

} // namespace

Json current(State& state, const Request& request) {
    const Standing standing = beginToday(state.database, request);
    const auto& targets = state.config.dailyTargets;
    return success({{"AwardedNum", standing.claimed},
                    {"Award", Json::arrayOf(targets, rewardOf)},
                    {"target", Json::arrayOf(targets, std::mem_fn(&DailyTarget::distance))},
                    {"ResultNow", standing.distance}});
}

Json saveDistance(State& state, const Request& request) {
    beginToday(state.database, request);
    // A shorter run later in the day does not lower the figure: after 8, a 5 leaves 8.
    state.database.change("UPDATE players SET daily_distance = max(daily_distance, ?) WHERE id = ?",
                          request.form.number("runResult"), request.player);
    return success();
}

Json claim(State& state, const Request& request) {
    const auto [distance, claimed] = beginToday(state.database, request);
    const auto& targets = state.config.dailyTargets;
    // The request names the count it expects after the claim: with 2 claimed it must send 3, and
    // `targets[2]` is checked. A repeated claim sends 2 again and changes nothing. The bounds test
    // must stay ahead of the indexing.
    if (request.form.number("AwardedNum") != claimed + 1 || claimed >= std::ssize(targets) ||
        distance < targets[claimed].distance)
        return answer(Result::NotEarned);
    state.database.change("UPDATE players SET daily_claimed = daily_claimed + 1 WHERE id = ?", request.player);
    return success();
}

} // namespace server::daily
