// Every request but those of the saved game. docs/protocol.md tells what the server makes of them.

#include "game/foundation/net/HttpUtils.h"

#include "engine/formats/PropertyList.h"
#include "game/foundation/net/RequestTags.h"

namespace game {

// Goes through sendData and not post, because the signature is made from this request's answer.
// The empty platform is still sent, so the body ends in "&platform=".
void HttpUtils::login() {
    sendData(tags::kLogin, loginUrl + "User/LoginUser", formOf({{"loginUserID", userId}, {"platform", ""}}));
}

// The tag has no reader, so the answer changes no screen; a missing or negative "Result" still
// brings up the error screen.
void HttpUtils::sendDataCount(int visitNumber) {
    post("sendDataCount", "User/StaticNumber", {{"no", visitNumber}});
}

void HttpUtils::saveNickName(std::string_view name) {
    post(tags::kNickName, "User/SaveNickName", {{"nickName", name}});
}

void HttpUtils::getAwardCDKEY(std::string_view code) {
    post(tags::kAwardCode, "User/AwardCDKEY", {{"cdkey", code}});
}

void HttpUtils::getTaskGroup() {
    post(tags::kTaskGroup, "User/GetUserTaskInfo");
}

void HttpUtils::saveTaskProgress(int progress) {
    post("sendTaskProgress", "User/SaveTaskJindu", {{"jindu", progress}});
}

void HttpUtils::saveTaskGroupFinished(int taskId) {
    post("sendTaskGroupFinished", "User/FinishTask", {{"taskID", taskId}});
}

void HttpUtils::getDailyTask() {
    post(tags::kDailyTask, "User/GetDailyTaskInfo");
}

void HttpUtils::saveDailyTaskRunResult(int distance) {
    post("saveDailyTaskRunResult", "User/SaveDailyTaskRunResult", {{"runResult", distance}});
}

void HttpUtils::saveDailyTaskAward(int claimedCount) {
    post("saveDailyTaskAward", "User/saveDailyTaskAwarded", {{"AwardedNum", claimedCount}});
}

// The type becomes part of the tag, so type 3 is sent as "saveScore3" and can be told apart in the
// log. No reader matches such a tag.
void HttpUtils::saveScore(int type, int score, bool isApend) {
    post("saveScore" + std::to_string(type), "User/SaveScore",
         {{"type", type}, {"score", score}, {"isApend", isApend}});
}

// The reader does not look for the type in the answer. It goes by RankScene::rankType at the time
// the answer arrives, so that must still name the screen that asked.
void HttpUtils::getScore(int type) {
    post(tags::kOwnScore, "User/GetScore", {{"type", type}});
}

// The same rule about RankScene::rankType holds here. The reader also has its own limit of rows
// for each screen, so a larger pageSize does not show more of them.
void HttpUtils::getScoreRank(int type, int pageSize, int skipNum) {
    post(tags::kRankingPage, "User/GetScoreRank", {{"type", type}, {"skipNum", skipNum}, {"pageSize", pageSize}});
}

void HttpUtils::getTreasureData() {
    post(tags::kWheel, "Roulette/initItems");
}

void HttpUtils::refreshRouletteExt() {
    post(tags::kWheelOffer, "Roulette/RefreshRouletteExt");
}

// The reader of this report runs for positive results as well as 0. A negative one leads to the
// error screen, since this tag is not among those that may be refused.
void HttpUtils::saveAwardRecord(int rouletteId, bool isFree) {
    post(tags::kDrawReport, "Roulette/DrawAward", {{"rouletteID", rouletteId}, {"isFree", isFree}});
}

void HttpUtils::getAwardRecordList(int pageSize, int skipNum) {
    post(tags::kDrawRecords, "Roulette/GetAwardHis", {{"pageSize", pageSize}, {"skipNum", skipNum}});
}

// Sent without user id or signature, with the time stamp as its only field, so it does not depend
// on a login.
void HttpUtils::getAwardBoard(int timeStamp) {
    sendData(tags::kAwardBoard, loginUrl + "Roulette/GetAwardBoard", formOf({{"timeStamp", timeStamp}}));
}

void HttpUtils::getJinglingDetail() {
    post("getJinglingDetail", "User/GetJinglingDetail");
}

// The choice is passed on as text, not as a flag: the caller supplies the exact word that goes
// into the body.
void HttpUtils::joinJingling(std::string_view isDiamond) {
    post("joinJingling", "User/JoinJingling", {{"isDiamond", isDiamond}});
}

void HttpUtils::playJingling() {
    post("playJingling", "User/PlayJingling");
}

void HttpUtils::saveJinglingScore(int score) {
    post("saveJinglingScore", "User/SaveJinglingScore", {{"score", score}});
}

// An unset address sends nothing. Otherwise the request counts as in flight like the rest, and its
// answer needs a "Result" that is not negative or the error screen appears.
void HttpUtils::test() {
    const std::string& url = engine::configuration().text("testUrl");
    if (!url.empty()) sendData("test", url, "");
}

} // namespace game
