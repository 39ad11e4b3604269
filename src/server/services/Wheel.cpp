#include "server/services/Services.h"

#include <algorithm>

namespace server::wheel {
namespace {

constexpr int kBoardEntries = 5; // all that the game's marquee shows
constexpr char kNoCodeImage[] = "0";
constexpr int kNoRank = 0;
constexpr int kCanBeDrawn = 1;

Json itemsToJson(const std::vector<WheelItem>& items) {
    return Json::arrayOf(items, [](const WheelItem& item) {
        return Json::array({item.icon, item.reward.type, item.name, item.reward.count, item.weight, kNoRank, item.text,
                            kNoCodeImage, item.tag, kCanBeDrawn});
    });
}

Json newOffer(State& state) {
    std::vector<WheelItem> offer;
    std::ranges::sample(state.config.wheel.extras, std::back_inserter(offer), WheelConfig::kOfferedItems, state.dealer);
    return itemsToJson(offer);
}

/// Takes rows of time, nickname, prize and count.
Json drawsToJson(Rows rows) {
    std::vector<Json> draws;
    while (rows.next())
        draws.push_back(
            Json::array({formatTime(rows.number(0)), rows.text(1), rows.text(2), rows.number(3), kNoCodeImage}));
    return Json::array(draws);
}

/// Ends the draw that has been reported once, and tells whether there was one.
bool closeDraw(Database& database, PlayerId player) {
    return database.change("UPDATE players SET is_drawing = 0 WHERE id = ? AND is_drawing", player);
}

} // namespace

Json deal(State& state, const Request& request) {
    closeDraw(state.database, request.player); // the game was ended while the wheel turned
    const bool isFree =
        state.database.number("SELECT free_draw_day FROM players WHERE id = ?", request.player) < request.today();
    return success({{"LeftSec4Free", isFree ? 0 : secondsUntilTomorrow(request.time)},
                    {"ItemBase", itemsToJson(state.config.wheel.base)},
                    {"ItemTemp", itemsToJson(state.config.wheel.defaults)},
                    {"ItemExt", newOffer(state)}});
}

Json refreshOffer(State& state, const Request&) {
    return success({{"ItemExt", newOffer(state)}});
}

// The game reports a draw before the wheel turns and again after the reveal. The second report has the last word.
Json reportDraw(State& state, const Request& request) {
    Database& database = state.database;
    const WheelItem* item = state.config.wheel.find(request.form.number("rouletteID"));
    if (!item) Form::refuse("rouletteID");
    const bool isFree = request.form.flag("isFree");

    if (closeDraw(database, request.player)) {
        database.change("UPDATE draws SET prize = ?, count = ? WHERE id = (SELECT max(id) FROM draws WHERE player = ?)",
                        item->name, item->reward.count, request.player);
    } else {
        database.change("INSERT INTO draws (player, time, prize, count) VALUES (?, ?, ?, ?)", request.player,
                        request.time, item->name, item->reward.count);
        database.change("UPDATE players SET is_drawing = 1, free_draw_day = iif(?, ?, free_draw_day) WHERE id = ?",
                        isFree, request.today(), request.player);
    }
    return success();
}

Json history(State& state, const Request& request) {
    const Page page(request.form);
    const Json draws = drawsToJson(
        state.database.query("SELECT time, nickname, prize, count FROM draws JOIN players ON players.id = player"
                             " WHERE player = ? ORDER BY draws.id DESC LIMIT ? OFFSET ?",
                             request.player, page.size, page.skip));
    return success({{"itemCount", state.database.number("SELECT count(*) FROM draws WHERE player = ?", request.player)},
                    {"hisList", draws}});
}

// The stamp is the newest draw's number, not a time, so that draws within one second are neither lost nor repeated.
Json board(State& state, const Request& request) {
    const Json draws = drawsToJson(state.database.query(
        "SELECT time, nickname, prize, count FROM (SELECT * FROM draws WHERE id > ? ORDER BY id DESC LIMIT ?) AS latest"
        " JOIN players ON players.id = player ORDER BY latest.id",
        request.form.number("timeStamp"), kBoardEntries));
    return success({{"timeStamp", state.database.number("SELECT max(id) FROM draws")}, {"hisList", draws}});
}

} // namespace server::wheel
