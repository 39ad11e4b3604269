/*
 * Shows a framed message until OK is pressed. The constructor builds the frame around an empty
 * label, and setType fills in the text afterwards. On each frame a finished closing is handled
 * first, and OK counts only once the frame has stopped moving.
 */
#include "game/setup/TipScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/setup/RaceScene.h"

#include <fmt/core.h>

namespace game {
namespace {

// An id outside the reward table gets a general name, "mystery gift", instead of reading past the
// table's end.
std::string_view itemName(int id) {
    const auto& names = TreasureScene::rewardDes;
    return id >= 0 && id < std::ssize(names) ? names[id] : "神秘礼物";
}

std::string raceRewardText() {
    std::string text = fmt::format("恭喜获得晶灵堡奖励:{}金币", RaceScene::raceGotAwardCoinNum);
    if (RaceScene::isRaceGotSpecialAward)
        text += fmt::format("\n由于您的排名,同时获得特殊奖励:[{}]x{}", itemName(RaceScene::raceGotSpecialAwardId),
                            RaceScene::raceGotSpecialAwardCount);
    return text + "\n\n\n\n按[确定键]继续";
}

} // namespace

TipScene::TipScene() {
    frame = addTipsBg(3);
    label = addLabel(frame, fonts::comic(20), "", {.z = 3, .color = kYellow});
    label->setLineWidth(400)->setAlignment(Align::Centre);
    startInput();
}

void TipScene::setType(Type type) {
    if (type == Type::RaceReward) label->setText(raceRewardText());
}

void TipScene::onFrame(float) {
    if (closeWhenDone(frame)) return;
    if (!frame->hasRunningActions() && isKeyPressed(RemoteKey::Ok)) removeTipsBg(frame);
    keyReset();
}

} // namespace game
