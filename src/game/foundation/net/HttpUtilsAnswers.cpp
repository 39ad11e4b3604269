// The check that every answer passes, the choice of its reader, and the answers about the account.

#include "game/foundation/net/HttpUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Md5.h"
#include "engine/formats/JsonText.h"
#include "game/foundation/net/AnswerReaders.h"
#include "game/foundation/net/RequestTags.h"
#include "game/home/DailyAwardScene.h"
#include "game/home/NameScene.h"
#include "game/home/settings/ExchangeScene.h"

#include <algorithm>

namespace game {
namespace {

using namespace answers;

constexpr std::size_t kSignatureDigits = 6;
constexpr std::size_t kMostAwards = 100;
constexpr int kMaxLoginDays = 1'000'000;

/// A negative "Result" for these is an outcome that the screen deals with, not a broken connection.
constexpr std::string_view kMayBeRefused[] = {tags::kNickName, tags::kAwardCode, tags::kOwnScore, tags::kRankingPage};

// OnSuccess readers run for a "Result" of exactly 0. Always readers also get positive results, and
// negative ones where the tag is in kMayBeRefused.
enum class When { Always, OnSuccess };

struct Reader {
    std::string_view tag;
    When when;
    void (*read)(const AnswerValue&);
};

void readNickName(const AnswerValue& answer) {
    NameScene::canNickName = resultOf(answer) >= 0;
}

// A refusal fills only the reason and leaves the award lists of an earlier code in place. An
// accepted code replaces both lists.
void readAwardCode(const AnswerValue& answer) {
    ExchangeScene::canGet = resultOf(answer) >= 0;
    if (!ExchangeScene::canGet) return answer["Desc"].readInto(ExchangeScene::failDesc);

    ExchangeScene::awardIdVector.clear();
    ExchangeScene::awardCountVector.clear();
    for (const AnswerValue& award : answer["ModelObject"]["award"].elements(kMostAwards)) {
        const auto id = award["AwardID"].integer();
        const auto count = award["AwardCount"].integer(kNotNegative);
        // Both numbers are pushed or neither, so one index names the same award in both lists. A
        // missing field reads as 0 and does not drop the award: an object with only "AwardID" 5 is
        // kept as id 5, count 0.
        if (!award.isObject() || !id || !count) continue;
        ExchangeScene::awardIdVector.push_back(*id);
        ExchangeScene::awardCountVector.push_back(*count);
    }
}

} // namespace

// Parses the answer, insists on an integer "Result", then looks up the reader by tag. A negative
// "Result" leads to the error screen unless the tag is in kMayBeRefused. A refused own score or
// ranking page therefore passes quietly: no error screen, and its OnSuccess reader is not run.
void HttpUtils::handleData(std::string_view tag, std::string_view body) {
    static constexpr Reader kReaders[] = {
        {tags::kLogin, When::Always, takeLogin},
        {tags::kNickName, When::Always, readNickName},
        {tags::kAwardCode, When::Always, readAwardCode},
        {tags::kOwnScore, When::OnSuccess, readOwnScore},
        {tags::kRankingPage, When::OnSuccess, readRankingPage},
        {tags::kWheel, When::OnSuccess, readWheel},
        {tags::kDrawReport, When::Always, readDrawReport},
        {tags::kDrawRecords, When::OnSuccess, readDrawRecords},
        {tags::kAwardBoard, When::OnSuccess, readAwardBoard},
        {tags::kWheelOffer, When::OnSuccess, readWheelOffer},
        {tags::kGameData, When::OnSuccess, [](const AnswerValue& answer) { getInstance().restoreGameData(answer); }},
        {tags::kTaskGroup, When::OnSuccess, readTaskGroup},
        {tags::kDailyTask, When::OnSuccess, readDailyTask},
    };

    // Every AnswerValue points into this document, so readers must copy what they keep before this
    // function returns.
    const rapidjson::Document document = parseJson(std::string(body));
    const AnswerValue answer(document);
    // A missing value reads as 0, which would pass for success, so presence is checked first.
    const auto result = answer["Result"].isPresent() ? answer["Result"].integer() : std::nullopt;
    if (!result || (*result < 0 && std::ranges::count(kMayBeRefused, tag) == 0)) {
        log("{} failed: {}", tag, result ? fmt::format("Result {}", *result) : "the answer has no Result");
        return showError();
    }

    // Tags without a reader, such as "saveGameData", end here: for them only the check of "Result"
    // matters.
    const auto* reader = std::ranges::find(kReaders, tag, &Reader::tag);
    if (reader != std::end(kReaders) && (reader->when == When::Always || *result == 0)) reader->read(answer);
}

// The token must be stored before the signature is made, because the hash covers it. With user id
// "a&b", token "T" and game id "G" the hashed text is "abTG", and the first six characters of the
// digest become `sign`.
void HttpUtils::takeLogin(const AnswerValue& answer) {
    isLogin = resultOf(answer);
    answer["Desc"].readInto(userToken);
    // The server knows the id only as it travels.
    sign = md5(Field("userID", userId).value + userToken + gameId).substr(0, kSignatureDigits);
    log("HttpUtils::isLogin:{}", isLogin);

    // The flag is only ever raised here; an answer without the object leaves it as it was. A day
    // count outside 0 to 1,000,000 leaves the stored days alone.
    if (const AnswerValue streak = answer["ModelObject"]; streak.isObject()) {
        hasYesterdayAward = true;
        streak["LianXuDay"].readInto(DailyAwardScene::getAwardDays, {0, kMaxLoginDays});
    }
}

} // namespace game
