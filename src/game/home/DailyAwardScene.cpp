/*
 * Shows the award calendar, pays today's award on Ok and closes behind the reward box. The award
 * comes from the same cycle and day that the board was built with, so what is paid is what was
 * marked.
 */
#include "game/home/DailyAwardScene.h"

#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/AwardBoard.h"
#include "game/home/BoxAniScene.h"
#include "game/widgets/SelectionMarker.h"

namespace game {
namespace {

constexpr int kCalendarVisit = 113;
constexpr AwardBoard::Look kLook{.characterCell = "menuScene/icon4.png", .markerFolder = SelectionMarker::kUsualFolder};

// Values of `HttpUtils::isLogin`.
constexpr int kNoAwardDue = 0;
constexpr int kAwardDue = 1;

} // namespace

bool DailyAwardScene::isDue() {
    return HttpUtils::isLogin == kAwardDue &&
           (Globe::version == kStandardEdition || Globe::version == kSingleAwardEdition);
}

Ref<DailyAwardScene> DailyAwardScene::create() {
    return make<DailyAwardScene>();
}

DailyAwardScene::DailyAwardScene()
    : board(addChild(make<AwardBoard>(currentAwardCycle(), getAwardDays, kLook), {.z = 10})) {
    HttpUtils::getInstance().sendDataCount(kCalendarVisit);
    startInput();
}

void DailyAwardScene::onFrame(float) {
    if (isKeyPressed(RemoteKey::Ok))
        takeAward();
    else if (isClosing() && !board->isMoving())
        closeOverlay();
    keyReset();
}

void DailyAwardScene::takeAward() {
    const Reward award = currentAwardCycle()[cellOfDay(getAwardDays)];
    payDailyAward(award);
    // Makes `isDue` false, so the main menu does not open the calendar again.
    HttpUtils::isLogin = kNoAwardDue;

    board->shrinkAway();
    beginClosing();
    // The award is already paid at this point; the box only displays it.
    openOverlay(BoxAniScene::create({award}));
}

} // namespace game
