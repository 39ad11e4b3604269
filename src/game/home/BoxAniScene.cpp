/*
 * Plays a chest that pops in, opens, and then shines with the rewards above it until Ok is
 * pressed. The rewards are handed over before the opening animation ends, because they are read
 * once, at the change from `Opening` to `Showing`. After that, Ok shrinks the chest and fades the
 * dimming, and the scene closes.
 */
#include "game/home/BoxAniScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/widgets/Motions.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int kOpenAnimation = 0;
constexpr int kShineAnimation = 1;

/// Empty for a kind that the game does not know.
std::string iconOf(RewardType type) {
    // The file name contains the number of the reward type, so these three pictures depend on the
    // values of the enum.
    switch (type) {
    case RewardType::Coins:
    case RewardType::StarDiamonds:
    case RewardType::MagicBooks: return fmt::format("treasureScene/ui/rewardIcon{}.png", static_cast<int>(type));
    case RewardType::UnlockCharacter: return "menuScene/getIcon0.png";
    default: return {};
    }
}

} // namespace

Ref<BoxAniScene> BoxAniScene::create() {
    return make<BoxAniScene>();
}

Ref<BoxAniScene> BoxAniScene::create(const std::vector<Reward>& rewards) {
    std::vector<Ref<Node>> rewardIcons;
    Granted amounts;
    for (const Reward& reward : rewards) {
        // A kind without an icon adds no sprite, but its reward still goes into the amounts.
        if (const std::string icon = iconOf(reward.type); !icon.empty()) rewardIcons.emplace_back(make<Sprite>(icon));
        amounts.add(reward);
    }
    auto box = create();
    box->setType(std::move(rewardIcons), amounts);
    return box;
}

BoxAniScene::BoxAniScene()
    : dimming(addColorLayer(this, kBlack, {.opacity = 0, .name = "layerColor"})),
      chest(addArmature(this, "treasureScene/elements/baoxiang1.ExportJson",
                        {.at = {640, 460}, .z = 1, .anchor = anchor::kCentre, .scale = 0})) {
    dimming->runAction(fadeTo(0.5f, 150));
    chest->play(kOpenAnimation, false);
    chest->runAction(popIn());
    Globe::playEffect("music/sfx_ui_treasure.ogg");
    startInput();
}

// Takes over the icons; the references keep the sprites alive until the chest gets them as
// children.
void BoxAniScene::setType(std::vector<Ref<Node>> rewardIcons, const Granted& amounts) {
    icons = std::move(rewardIcons);
    granted = amounts;
}

void BoxAniScene::onFrame(float) {
    // Ok is not looked at while the chest is opening, so the rewards cannot be skipped.
    if (stage == Stage::Opening) {
        if (chest->isComplete()) showRewards();
    } else if (isKeyPressed(RemoteKey::Ok)) {
        shrinkAway();
    } else {
        closeWhenDone(dimming); // its fade outlasts the chest's shrinking
    }
    keyReset();
}

void BoxAniScene::showRewards() {
    constexpr int kIconSpacing = 160;

    chest->play(kShineAnimation, true);
    addLabel(chest, fonts::wb(), granted.describe(), {.at = {0, -70}, .name = "tipString"})
        ->setLineWidth(640)
        ->setAlignment(Align::Centre);

    // Starts 80 to the left for each icon, so the row stays centred on x = 20: one icon stands at
    // 20, two at -60 and 100, three at -140, 20 and 180. Without icons only the text appears.
    int x = 100 - kIconSpacing / 2 * static_cast<int>(icons.size());
    for (const auto& icon : icons) {
        chest->addChild(icon, {.at = {x, 120}, .z = 200, .anchor = anchor::kCentre, .scale = 0})->runAction(popIn());
        x += kIconSpacing;
    }
    stage = Stage::Showing;
}

// The label and the icons are children of the chest, so they shrink with it and need no motion of
// their own.
void BoxAniScene::shrinkAway() {
    beginClosing();
    chest->runAction(popOut());
    dimming->runAction(fadeOut(0.5f));
}

} // namespace game
