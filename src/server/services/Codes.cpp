/*
 * Redeems a code: finds it in the configuration, records its use by the player and answers with
 * its rewards.
 */
#include "server/services/Services.h"

namespace server::codes {

Json redeem(State& state, const Request& request) {
    // The game shows these two reasons to the player.
    const auto code = state.config.codes.find(request.form.text("cdkey"));
    if (code == state.config.codes.end()) throw Refusal{Result::UnknownCode, "兑换码无效"};
    // One insert both tests and marks: a use already recorded is ignored, which shows as no
    // change.
    if (!state.database.change("INSERT OR IGNORE INTO used_codes VALUES (?, ?)", request.player, code->first))
        throw Refusal{Result::CodeUsed, "该兑换码已经使用过了"};

    const Json awards = Json::arrayOf(code->second, [](const Reward& reward) {
        return Json::object({{"AwardID", reward.type}, {"AwardCount", reward.count}});
    });
    return success({{"ModelObject", Json::object({{"award", awards}})}});
}

} // namespace server::codes
