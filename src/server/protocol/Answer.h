#pragma once

#include "server/protocol/Json.h"

namespace server {

/// The "Result" of an answer. A negative one ends the game on its error screen, except where the player typed the
/// value.
enum class Result {
    Ok = 0,
    FirstLoginToday = 1,
    NotEarned = 1, ///< A claim that is repeated or early: nothing changes, and the game may go on.
    Malformed = -1,
    BadSignature = -2,
    NameTaken = -3,
    UnknownCode = -4,
    CodeUsed = -5,
};

/// Thrown to turn a request down; whatever it had written is rolled back.
struct Refusal {
    Result result;
    std::string reason;
};

inline Json answer(Result result, Json::Members members = {}) {
    members.emplace(members.begin(), "Result", result);
    return Json::object(members);
}

inline Json success(Json::Members members = {}) {
    return answer(Result::Ok, std::move(members));
}

} // namespace server
