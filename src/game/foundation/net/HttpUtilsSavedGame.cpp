// Uploading and restoring the pieces of the saved game.

#include "game/foundation/net/HttpUtils.h"

#include "engine/core/Log.h"
#include "game/foundation/net/RequestTags.h"
#include "game/foundation/net/SavedPiece.h"
#include "game/home/MenuScene.h"
#include "game/home/NameScene.h"

namespace game {
namespace {

// Items and stones share one refresh of the counters. An empty name is not shown, so the bar keeps
// what it has.
void showOnTopBar(GameData type) {
    if (type == GameData::Items || type == GameData::AllMagicStones) MyScene::refreshTopCounters();
    if (type == GameData::NickName && !NameScene::userName.empty()) MyScene::refreshTopName();
}

} // namespace

void HttpUtils::getGameData(GameData type) {
    post(tags::kGameData, "User/GetGameData", {{"type", static_cast<int>(type)}});
}

// Each piece is a request of its own, so isIdle stays false until the last of them is answered.
void HttpUtils::getGameData(std::initializer_list<GameData> types) {
    for (const GameData type : types) getGameData(type);
}

// A type with no known piece still goes out, as JSON that holds nothing but its "type". The top
// bar is refreshed at once, without waiting for the answer.
void HttpUtils::saveGameData(GameData type) {
    const SavedPiece* piece = findSavedPiece(type);
    const std::string json = piece ? piece->toJson() : SavedPiece{.type = type}.toJson();
    showOnTopBar(type);

    // Raised before sending and lowered when the transfer ends, even in failure, so a lost upload
    // does not block later restores.
    ++pendingUploads[type];
    sendData("saveGameData", loginUrl + "User/SaveGameData",
             signedFormOf({{"type", static_cast<int>(type)}, {"gameData", json}}),
             [this, type] { --pendingUploads[type]; });
}

void HttpUtils::saveGameData(std::initializer_list<GameData> types) {
    for (const GameData type : types) saveGameData(type);
}

void HttpUtils::restoreGameData(const AnswerValue& answer) {
    const auto number = answer["Type"].integer();
    const SavedPiece* piece = number ? findSavedPiece(static_cast<GameData>(*number)) : nullptr;
    if (!piece) return;
    const GameData type = piece->type;
    // Set before the check for pending uploads, so the menu learns that the answer came even when
    // its content is then ignored.
    if (type == GameData::CharactersUnlocked) MenuScene::isGetCharacterInfo = true;

    // Answers come in the order of their requests, so an upload still out left after this request did,
    // and what the server says here is out of date.
    if (pendingUploads[type] > 0) return;

    if (type == GameData::NickName) log("parse GAME_DATA_PLAYER_NICKNAME");
    if (const AnswerValue value = answer["Desc"][piece->key]; value.isPresent()) {
        piece->restore(value);
        // The name is the exception: when the request came with MenuScene::fromMenu set, it is
        // restored without a refresh of the bar.
        if (type != GameData::NickName || !MenuScene::fromMenu) showOnTopBar(type);
    } else {
        // The server has nothing under this key, so the local state is uploaded to fill the gap.
        saveGameData(type);
    }
    if (type == GameData::NickName) log("parse GAME_DATA_PLAYER_NICKNAME end");
}

} // namespace game
