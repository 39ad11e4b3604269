// The pieces of the title that no screen uses at present.

#include "game/home/MenuScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Build.h"
#include "game/home/AwardBoard.h"
#include "game/setup/SelectRoleScene.h"

namespace game {

void MenuScene::initDailyAwardLayout() {
    constexpr int kGiftCharacter = 3;
    constexpr Reward kLastDayAward{RewardType::MagicBooks, 10};

    AwardCycle awards = kDailyAwards;
    awards.back() = SelectRoleScene::playerUnlock[kGiftCharacter] ? kLastDayAward : kCharacterAward;
    awardBoard = addChild(make<AwardBoard>(awards, getAwardDays, "menuScene/icon3.png"), {.z = 10});
    stage = Stage::Sync;
}

void MenuScene::removeAwardBoard() {
    if (awardBoard->isMoving()) return;
    awardBoard->removeFromParent();
    awardBoard = nullptr;
    stage = Stage::HomePage;
}

void MenuScene::test() {
    auto* sheet = addColorLayer(this, kWhite, {.z = 100});
    addSprite(sheet, "testBg1.png", {.z = 1, .anchor = anchor::kBottomLeft});
    addSprite(sheet, "testBg0.png", {.z = 2, .anchor = anchor::kBottomLeft})->setBlend(Blend::Multiply);
}

void MenuScene::onVideoEvent(std::string_view name) {
    logLine(name);
    if (name == "COMPLETED") initLayout();
}

} // namespace game
