/*
 * Looks a path up in a fixed table and runs the service found there on the shared state. The lock
 * is held from reading the clock to the end of the transaction, so services need no locking of
 * their own against other calls to answer(). A Refusal thrown on the way becomes an ordinary
 * answer; other exceptions go on to the caller.
 */
#include "server/Api.h"

#include <algorithm>

namespace server {
namespace {

enum class Access { Signed, Open };

struct Route {
    std::string_view path;
    Json (*serve)(State&, const Request&);
    // A row that leaves this out needs a signature.
    Access access = Access::Signed;
};

// Paths must match exactly, case included: "User/saveDailyTaskAwarded" has a small s.
constexpr Route kRoutes[] = {
    {"User/LoginUser", accounts::login, Access::Open},
    {"User/SaveNickName", accounts::saveNickname},
    {"User/StaticNumber", accounts::countVisit},
    {"User/GetGameData", saves::load},
    {"User/SaveGameData", saves::store},
    {"User/GetUserTaskInfo", tasks::current},
    {"User/SaveTaskJindu", tasks::saveProgress},
    {"User/FinishTask", tasks::claim},
    {"User/GetDailyTaskInfo", daily::current},
    {"User/SaveDailyTaskRunResult", daily::saveDistance},
    {"User/saveDailyTaskAwarded", daily::claim},
    {"User/SaveScore", rankings::saveScore},
    {"User/GetScore", rankings::ownRank},
    {"User/GetScoreRank", rankings::page},
    {"User/AwardCDKEY", codes::redeem},
    {"User/GetJinglingDetail", race::detail},
    {"User/JoinJingling", race::join},
    {"User/PlayJingling", race::play},
    {"User/SaveJinglingScore", race::saveScore},
    {"Roulette/initItems", wheel::deal},
    {"Roulette/RefreshRouletteExt", wheel::refreshOffer},
    {"Roulette/DrawAward", wheel::reportDraw},
    {"Roulette/GetAwardHis", wheel::history},
    {"Roulette/GetAwardBoard", wheel::board, Access::Open},
};

} // namespace

// The parameter has been moved from by the time the dealer is seeded, hence this->clock. That
// works because the header declares clock before state, and members are initialised in that order.
Api::Api(Config config, const std::filesystem::path& databaseFile, Clock clock)
    : clock(std::move(clock)), state{.config = std::move(config),
                                     .database = Database(databaseFile),
                                     .dealer = std::mt19937(static_cast<std::uint32_t>(this->clock()))} {}

std::optional<Json> Api::answer(std::string_view path, std::string_view body) {
    const auto* route = std::ranges::find(kRoutes, path, &Route::path);
    if (route == std::end(kRoutes)) return std::nullopt;

    const std::scoped_lock lock(mutex);
    try {
        // The time is read once, so the whole request works with a single moment.
        Request request{.form = Form(body), .time = clock()};
        if (route->access == Access::Signed) request.player = state.sessions.signer(request.form);
        return state.database.transaction([&] { return route->serve(state, request); });
    } catch (const Refusal& refusal) {
        // The qualifier is needed because the member answer() hides the free function.
        return server::answer(refusal.result, {{"Desc", refusal.reason}});
    }
}

} // namespace server
