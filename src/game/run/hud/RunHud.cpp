/*
 * Finds the layout's pieces by tag, wraps them in bars and buttons, hangs labels and effects on
 * them, and then copies values from the player and RunWorld into them. The constructor ends with a
 * first update, so it has to build every label and effect before that. The task line and the
 * memory text are refreshed by showTask and not by update. Gains and notices are separate nodes
 * that run one sequence of actions and remove themselves at its end.
 */
#include "game/run/hud/RunHud.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/formats/Layout.h"
#include "engine/scene/Build.h"
#include "engine/scene/Button.h"
#include "game/foundation/Fonts.h"
#include "game/home/LoginScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/map/MyMap.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"
#include "game/world/player/PlayerRules.h"

#include <fmt/core.h>

#include <cmath>

namespace game {

namespace {

/// The tags of the layout's children.
enum Tag {
    kJumpButton = 2,
    kRushButton = 3,
    kManaCapMiddle = 9,
    kManaCapEnd = 10,
    kStrip = 19,
    kManaMiddle = 21,
    kManaEnd = 22,
    kEnergy = 23,
    kScoreArea = 30,
    kTransButton = 35
};

constexpr std::string_view kLayoutFile = "gameScene/ui/UI_battle_1.json";
constexpr float kEnergyBarLeft = 555;
constexpr float kStripLength = 355;
constexpr float kGainY = 30; ///< a gain rises from the top of the score, so that it hides none of its figures
constexpr float kLowManaShare = 0.3f;

/// A piece that the layout lacks is a fault, and an empty one takes its place.
template <class T>
T* piece(Node* root, Tag tag) {
    // The caller gets a node either way, so the constructor can hand the result straight on to the
    // bars and buttons.
    if (T* found = root->getChildByTag<T>(tag)) return found;
    reportFault(kLayoutFile, fmt::format("no fitting child with tag {}", static_cast<int>(tag)));
    if constexpr (std::is_same_v<T, Button>) {
        return root->addChild(make<Button>(kLayoutFile, kLayoutFile, kLayoutFile));
    } else {
        return root->addChild(make<T>());
    }
}

Ref<Font> scoreFont() {
    return fonts::digits(3, {23, 25});
}

void floatUp(Node* node, float scale) {
    // Each rise lifts by 30 whatever its duration, so the three together lift the node by 90 in
    // 0.8 seconds. With a scale of 0.5 the size runs 0.5, 0.75, 0.5, 0.
    const auto rise = [](float seconds, float size) { return spawn(moveBy(seconds, {0, 30}), scaleTo(seconds, size)); };
    node->place({.z = 25, .scale = scale, .opacity = 0});
    node->runAction(sequence(spawn(rise(0.3f, 1.5f * scale), fadeIn(0.3f)), rise(0.1f, scale),
                             spawn(rise(0.4f, 0), fadeOut(0.4f)), call([node] { node->removeFromParent(); })));
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here. uiRoot
// has to stay declared before the pieces looked up in it, and strip before taskLine, which adds
// its labels to it.
RunHud::RunHud(Node* layer, const Player& player)
    : player(player), uiRoot(layer->addChild(make<Layout>(kLayoutFile), {.z = 20})),
      jumpButton(piece<Button>(uiRoot, kJumpButton)), rushButton(piece<Button>(uiRoot, kRushButton)),
      transButton(piece<Button>(uiRoot, kTransButton)),
      manaCapBar(piece<Sprite>(uiRoot, kManaCapMiddle), piece<Node>(uiRoot, kManaCapEnd)),
      manaBar(piece<Sprite>(uiRoot, kManaMiddle), piece<Node>(uiRoot, kManaEnd)),
      energyBar(piece<Sprite>(uiRoot, kEnergy)), strip(piece<Node>(uiRoot, kStrip)),
      scoreArea(piece<Node>(uiRoot, kScoreArea)),
      taskLine(strip, SelectMapScene::levelIndex, !RunWorld::isNewcomerRun()) {
    uiRoot->playAnimation("Animation0");
    rushButton.addDial({52, 102}, 1);
    transButton.addDial({45, 84}, 0.62f);
    showScore = addLabel(scoreArea, scoreFont(), "0", {.at = {20, 3}, .anchor = anchor::kBottomLeft});
    addGaugeEffects(layer);
    addStripPieces();
    update(false);
}

void RunHud::addGaugeEffects(Node* layer) {
    manaBarBlinkSprite =
        addSprite(layer, "gameScene/ui/manaBarBlink.png", {.at = {59, 618}, .z = 100, .anchor = anchor::kBottomLeft});
    manaBarBlinkSprite->runAction(loop(fadeOut(0.3f), fadeIn(0.3f)));
    manaParticle =
        addParticles(manaBar.end, "gameScene/effects/tilixiaohao.plist", {.at = {10, 15}, .z = 10, .scale = 2.0f});

    // The height is changed relative to the layout's own, so a second call would raise the bar by
    // another 2.
    energyBar.middle->setPosition(kEnergyBarLeft, energyBar.middle->getPositionY() + 2);
    energyBarBlinkSprite = addSprite(layer, "gameScene/ui/energyBarBlink.png",
                                     {.at = {498, 45}, .z = 100, .anchor = anchor::kBottomLeft, .opacity = 0});
    energyParticle = addParticles(energyBar.middle, "gameScene/effects/moli.plist", {.z = 10});
}

void RunHud::addStripPieces() {
    // The icon, the memory text and the task labels all hang below the strip, so in an endless run
    // they vanish with it.
    strip->setVisible(!RunWorld::isEndless());
    progressIconSprite =
        addSprite(strip, fmt::format("gameScene/ui/progressIcon{}.png", static_cast<int>(Player::shownHeroine())),
                  {.z = 1, .anchor = anchor::kBottomLeft});
    memoryInfoLabel =
        addLabel(strip, fonts::wb27(), "", {.at = {400, -100}, .anchor = anchor::kBottomLeft})->setLineWidth(100);
}

void RunHud::update(bool isManaMoving) {
    const MyMap& map = *RunWorld::mapUtils;
    // A limit of 0 would divide by zero, so the icon then stays where it is. With offsetX at -2000
    // and a limit of 8000 it stands at 2000 * 355 / 8000 = 88.75.
    if (map.scrollLimit() > 0)
        progressIconSprite->setPositionX(std::abs(map.offsetX) * kStripLength / map.scrollLimit());
    showScore->setNumber(static_cast<int>(RunWorld::score));

    jumpButton.update();
    rushButton.update();
    transButton.update(player.hasSkill(kTransformSkill) && !player.isNotePower);
    rushButton.showCooldown(player.dashCooldown, player.cooldownRate * PlayerRules::kDashCooldown);
    transButton.showCooldown(player.transformCooldown, player.cooldownRate * PlayerRules::kTransformCooldown);
    updateGauges(isManaMoving);
}

void RunHud::updateGauges(bool isManaMoving) {
    // Both bars are shares of manaFull, so their lengths can be compared. With manaFull 200, a cap
    // of 150 and 60 mana they show 0.75 and 0.3.
    manaCapBar.show(player.manaCapShown / player.manaFull);
    manaBar.show(player.manaShown / player.manaFull);
    manaParticle->setVisible(isManaMoving);
    // Low is judged against the cap and not against manaFull: with a cap of 150 the limit is 45,
    // so 44 mana brings up the sprite and 46 does not. Its fades loop all the time; only the
    // visibility is switched here.
    manaBarBlinkSprite->setVisible(kLowManaShare * player.manaCapShown > player.manaShown);

    energyBar.show(player.energyShown / player.energyMax);
    energyBar.middle->setVisible(player.energyShown > 0);
    energyParticle->place({.at = energyBar.tip(), .visible = player.energyShown != player.energy});
}

void RunHud::showTask() {
    taskLine.update();
    memoryInfoLabel->setText(LoginScene::memoryInfo);
}

void RunHud::addScoreLabel(int gain) {
    // With such a pet the figures move from 125 to 175, which leaves room at 130 for the picture.
    const bool hasCoinPet = player.pet && player.playerType <= kRuotang;
    // The digit sheet has its plus sign where the character set has a semicolon.
    floatUp(addLabel(scoreArea, scoreFont(), fmt::format(";{}", gain),
                     {.at = {hasCoinPet ? 175 : 125, kGainY}, .color = kGreen}),
            1);
    if (hasCoinPet)
        floatUp(addSprite(scoreArea, fmt::format("talentScene/icon/petGameIcon{}.png", player.playerType),
                          {.at = {130, kGainY}}),
                0.5f);
}

void RunHud::blinkEnergyBar() {
    energyBarBlinkSprite->runAction(sequence(fadeIn(0.3f), fadeOut(0.3f)));
}

void flyNoticeAcross(Node* layer, std::string_view name) {
    // Starts at -300, left of the screen, and gets to 1400 in three seconds, slowly at first. The
    // caller gets no pointer, so the notice has to remove itself.
    MyArmature* notice = addEffectArmature(layer, name, {.at = {-300, 400}, .z = 5, .anchor = anchor::kBottomLeft});
    notice->play(0, false);
    notice->runAction(sequence(easeIn(moveTo(3, {1400, 400}), 2), call([notice] { notice->removeFromParent(); })));
}

} // namespace game
