// The pieces of the title that no screen uses at present.

#include "game/home/MenuScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Build.h"
#include "game/home/AwardBoard.h"

namespace game {

void MenuScene::initDailyAwardLayout() {
    constexpr int kGiftCharacter = 3;
    constexpr AwardBoard::Look kLook{.characterCell = "menuScene/icon3.png", .markerFolder = "shopScene"};
    using enum RewardType;
    constexpr std::array<Reward, kAwardCycleDays + 1> dailyAwardType{{
        {Coins, 500},
        {Coins, 1000},
        {Coins, 2000},
        {MagicBooks, 3},
        {StarDiamonds, 50},
        {StarDiamonds, 80},
        {StarDiamonds, 100},
        {MagicBooks, 10},
        {UnlockCharacter, 1},
    }};

    const AwardCycle awards = awardCycleOf(dailyAwardType, kAwardCycleDays - 1, kGiftCharacter);
    awardBoard = addChild(make<AwardBoard>(awards, getAwardDays, kLook), {.z = 10});
    stage = Stage::Sync;
}

// Called on each frame of `Stage::ClosingAwardBoard`, with `awardBoard` set; it returns early
// until the board is at rest. The pointer is cleared because the board may be gone once its parent
// lets go of it.
void MenuScene::removeAwardBoard() {
    if (awardBoard->isMoving()) return;
    awardBoard->removeFromParent();
    awardBoard = nullptr;
    stage = Stage::HomePage;
}

void MenuScene::test() {
    // White leaves a multiplied colour unchanged and hides the title, so only the two pictures
    // show in the result.
    auto* sheet = addColorLayer(this, kWhite, {.z = 100});
    addSprite(sheet, "testBg1.png", {.z = 1, .anchor = anchor::kBottomLeft});
    addSprite(sheet, "testBg0.png", {.z = 2, .anchor = anchor::kBottomLeft})->setBlend(Blend::Multiply);
}

void MenuScene::onVideoEvent(std::string_view name) {
    logLine(name);
    // Other events are only logged. `initLayout` itself moves the stage on, or leaves for the
    // first run.
    if (name == "COMPLETED") initLayout();
}

} // namespace game
