#include "game/home/rules/MainEntry.h"

#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/progression/rules/NewcomerLesson.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

namespace game {

MainEntry guidedEntry() {
    constexpr int kDiamondsForAPet = 150;

    // With nothing to pay a lesson with, she plays on: passing the second level ends the guidance too.
    const MainEntry lesson = newcomerLesson(Globe::playerType) ? MainEntry::Talent : MainEntry::Story;

    // Between the second level and the third she summons a pet, and first wins its price at the wheel if need be.
    if (SelectMapScene::mainTaskCompleted[1] && SelectMapScene::passLevelNum[2] == 0) {
        if (HttpUtils::starDiamonds() >= kDiamondsForAPet) return lesson;
        return Pet::isHasPet[Globe::playerType] ? MainEntry::Story : MainEntry::Treasure;
    }
    const bool awaitsFirstTraining = SelectMapScene::mainTaskCompleted[0] && Player::playerLv[Globe::playerType] == 1;
    return awaitsFirstTraining ? lesson : MainEntry::Story;
}

} // namespace game
