// Buying a costume and changing into it. The first change into each is cheered by a banner.

#include "game/progression/DressScene.h"

#include "engine/core/Log.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/progression/rules/Costumes.h"
#include "game/progression/views/Fanfare.h"
#include "game/widgets/MenuDecoration.h"
#include "game/widgets/RisingNotice.h"
#include "game/world/player/Player.h"

namespace game {
namespace {

// Both the target of the fade and the test for its end, so the two must use the same value.
constexpr int kDimOpacity = 200;

// Values of the countdown, the first time and later.
namespace first {
// Counted from the start, the banner leaves after 50 frames, the bubble comes after 80, the
// costume changes after 110, it is revealed after 210, and the change is stored after 250.
constexpr int kFrames = 250;
constexpr int kBannerLeavesAt = 200;
constexpr int kBubbleComesAt = 170;
constexpr int kChangesAt = 140;
constexpr int kRevealsAt = 40;
} // namespace first

namespace later {
// The costume changes after 20 frames, is revealed after 120 and is stored after 200.
constexpr int kFrames = 200;
constexpr int kChangesAt = 180;
constexpr int kRevealsAt = 80;
} // namespace later

} // namespace

void DressScene::choose() {
    Globe::playEffect(sound::kClick);
    log("index ==================={}", dress());
    log("Player::playerDressID[Globe::playerType] ==============={}", Player::playerDressID[character]);
    // An owned costume skips the purchase. After a successful one the same press goes on to the
    // change; after a failed one nothing else happens.
    if (!Player::dressActive[character][dress()] && !buyDress(character, dress())) return;

    if (dress() == Player::playerDressID[character]) {
        wornNotice->show();
        stage = DressStage::WornNotice;
        return;
    }
    dimming->runAction(fadeTo(1, kDimOpacity));
    // isDressUp records whether this costume was ever changed into, and so decides between the
    // long sequence with the banner and the short one.
    stage = Player::isDressUp[character][dress()] ? DressStage::ChangeStart : DressStage::DimIn;
}

void DressScene::countDownFirstChange() {
    if (stage == DressStage::DimIn) {
        // The countdown starts only when the screen is fully dimmed, so the banner does not appear
        // during the fade.
        if (dimming->getOpacity() != kDimOpacity) return;
        playFanfare(banner);
        countdown = first::kFrames;
        stage = DressStage::FirstChange;
        return;
    }
    // Each frame takes one off before comparing, so every mark is hit exactly once.
    switch (--countdown) {
    case first::kBannerLeavesAt: banner->runAction(popOut()); break;
    case first::kBubbleComesAt:
        // Setting the flag midway does not divert this run, as the stage was chosen at the press.
        // It is saved here, ahead of the worn costume, which is saved only at 0.
        Player::isDressUp[character][dress()] = true;
        HttpUtils::getInstance().saveGameData(GameData::DressesWornOnce);
        showBubble();
        break;
    case first::kChangesAt: figure->idle(); break;
    case first::kRevealsAt: reveal(); break;
    case 0: finishChange(); break;
    }
}

void DressScene::countDownChange() {
    if (stage == DressStage::ChangeStart) {
        // Unlike the first change, this does not wait for the dimming: the bubble opens while the
        // screen darkens.
        showBubble();
        countdown = later::kFrames;
        stage = DressStage::Change;
        return;
    }
    switch (--countdown) {
    case later::kChangesAt: figure->idle(); break;
    case later::kRevealsAt: reveal(); break;
    case 0: finishChange(); break;
    }
}

void DressScene::showBubble() {
    bubble->play(0, false);
    bubble->runAction(popIn());
    Globe::playEffect("music/sfx_ui_avatar.ogg");
}

void DressScene::reveal() {
    bubble->runAction(popOut());
    dimming->runAction(fadeOut(0.3f));
    // Only the board's idea of the worn costume moves here. The profile follows in finishChange(),
    // 40 frames later on a first change and 80 on others.
    shownAsWorn = dress();
}

void DressScene::finishChange() {
    Player::playerDressID[character] = dress();
    HttpUtils::getInstance().saveGameData(GameData::WornDress);
    // Keys are accepted again only now, when the profile has caught up with the board.
    stage = DressStage::Idle;
}

} // namespace game
