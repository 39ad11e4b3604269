#pragma once

#include "game/foundation/net/AnswerValue.h"

/// Each takes one kind of answer into the statics of the screens it belongs to. The screens do their own drawing.
namespace game::answers {

inline int resultOf(const AnswerValue& answer) {
    return answer["Result"].integer().value_or(-1);
}

void readOwnScore(const AnswerValue& answer);
void readRankingPage(const AnswerValue& answer);

void readTaskGroup(const AnswerValue& answer);
void readDailyTask(const AnswerValue& answer);

void readWheel(const AnswerValue& answer);
void readWheelOffer(const AnswerValue& answer);
void readDrawReport(const AnswerValue& answer);
void readDrawRecords(const AnswerValue& answer);
void readAwardBoard(const AnswerValue& answer);

} // namespace game::answers
