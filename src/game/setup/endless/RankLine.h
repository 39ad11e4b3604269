#pragma once

#include "engine/text/Label.h"
#include "game/foundation/Types.h"

namespace game {

/// What a label shows until the server's answer fills it.
constexpr std::string_view kNoAnswerYet = "--/--";

/// The three labels of one row of an endless ranking.
struct RankLine {
    Label* rank = nullptr;
    Label* name = nullptr;
    Label* score = nullptr;
};

} // namespace game
