/*
 * Keeps a player's saved game as JSON pieces, one for each type, and hands a piece back in the
 * very text that was uploaded. An upload has to be a JSON object, but its contents are not
 * examined on the way in. `heroineOf` therefore tests each value it reads from two of these
 * pieces, and keeps the defaults of `Heroine` where one does not fit.
 */
#include "server/services/Services.h"

#include "server/protocol/ParseJson.h"

namespace server::saves {
namespace {

constexpr int kMaxType = 255;
constexpr int kHeroines = 5;

// The only two pieces that the server looks into.
constexpr int kChosenHeroineType = 1;
constexpr int kHeroineLevelsType = 2;

rapidjson::Document parse(const std::string& json) {
    rapidjson::Document document;
    parseJson(json, document);
    return document;
}

/// A piece as it was uploaded, or an empty object, which makes the game upload its own value.
std::string pieceOf(Database& database, PlayerId player, int type) {
    Rows rows = database.query("SELECT json FROM saved_pieces WHERE player = ? AND type = ?", player, type);
    return rows.next() ? rows.text(0) : "{}";
}

// Gives a shared null for a missing key or a non-object, so callers need only test the type. The
// result refers into `object`, whose document must outlive it.
const rapidjson::Value& member(const rapidjson::Value& object, const char* key) {
    static const rapidjson::Value missing;
    return object.IsObject() && object.HasMember(key) ? object[key] : missing;
}

} // namespace

Json load(State& state, const Request& request) {
    const int type = request.form.number("type", kMaxType);
    return success({{"Type", type}, {"Desc", Json::verbatim(pieceOf(state.database, request.player, type))}});
}

Json store(State& state, const Request& request) {
    const int type = request.form.number("type", kMaxType);
    const std::string& json = request.form.text("gameData");
    // `load` puts this text verbatim into its answer, so malformed text would spoil the whole
    // answer.
    if (!parse(json).IsObject()) Form::refuse("gameData");
    state.database.change("REPLACE INTO saved_pieces VALUES (?, ?, ?)", request.player, type, json);
    return success();
}

Heroine heroineOf(Database& database, PlayerId player) {
    Heroine heroine;
    const auto chosenPiece = parse(pieceOf(database, player, kChosenHeroineType));
    const auto& chosen = member(chosenPiece, "playerIdData");
    // `IsUint` rules out negative numbers, so the index stays within 0 to 4; a stored 7 leaves it
    // at 0.
    if (chosen.IsUint() && chosen.GetUint() < kHeroines) heroine.index = chosen.GetInt();

    const auto levelsPiece = parse(pieceOf(database, player, kHeroineLevelsType));
    const auto& levels = member(levelsPiece, "playerLevelData");
    // The list may be shorter than the index needs: with 3 levels and index 4, the level stays 1.
    if (levels.IsArray() && heroine.index < static_cast<int>(levels.Size()) && levels[heroine.index].IsInt())
        heroine.level = levels[heroine.index].GetInt();
    return heroine;
}

} // namespace server::saves
