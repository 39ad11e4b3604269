#pragma once

#include <string_view>

/// The tags of the requests whose answers are read; a tag comes back with its answer and picks the reader.
namespace game::tags {

constexpr std::string_view kLogin = "login";
constexpr std::string_view kNickName = "saveNickName";
constexpr std::string_view kAwardCode = "getAwardCDKEY";
constexpr std::string_view kOwnScore = "getScore";
constexpr std::string_view kRankingPage = "getScoreRank";
constexpr std::string_view kWheel = "getTreasure";
constexpr std::string_view kWheelOffer = "refreshExt";
constexpr std::string_view kDrawReport = "saveAwardRecord";
constexpr std::string_view kDrawRecords = "getAwardRecordList";
constexpr std::string_view kAwardBoard = "getAwardBoard";
constexpr std::string_view kGameData = "getGameData";
constexpr std::string_view kTaskGroup = "getTaskGroup";
constexpr std::string_view kDailyTask = "getDailyTask";

} // namespace game::tags
