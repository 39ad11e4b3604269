/*
 * Builds the heroine out of a main skeleton, a mirrored reflection and a ground shadow, and keeps
 * the three in step. `setXY` moves the skeleton and her rectangle, then lets `placeShadow` fit the
 * shadow and reflection to what lies under her, and last updates the dash wave. `animate` and
 * `setPaused` address both skeletons together, and `setBodyVisible` decides which of shadow and
 * reflection is seen, so changes to her look should go through them.
 */
#include "game/world/player/Player.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"
#include "game/world/effects/DashWave.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/Footprint.h"
#include "game/world/map/Hall.h"
#include "game/world/map/HallKind.h"
#include "game/world/map/MapTile.h"
#include "game/world/map/TileList.h"
#include "game/world/player/Pet.h"
#include "game/world/player/PlayerRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace game {

namespace {

constexpr float kFigureScale = 0.42f;
constexpr float kShadowReach = 100;
constexpr int kHurtFlashFrames = 5;
constexpr float kKnockBack = 20;

} // namespace

Player::Player(int playerType, Node* layer) : playerType(playerType), layer(layer) {
    // Whoever replays the newcomer run may own a pet, which sits it out.
    if (Pet::isHasPet[playerType] && !RunWorld::isNewcomerRun())
        pet = layer->addChild(make<Pet>(playerType), {.z = kPlayerZ + 1});
    loadArmature();
    // The figures have to be loaded first, since this writes to the skeleton. It also gives her
    // rectangle its size, which `setXY` only moves.
    setScale(1);
    applyBonuses();
}

Heroine Player::shownHeroine() {
    return RunWorld::isNewcomerRun() ? kXiaocheng : static_cast<Heroine>(Globe::playerType);
}

void Player::playVoice(std::string_view line) {
    Globe::playEffect(fmt::format("music/sfx_dialog_{}_{}.ogg", line, shownHeroine() + 1));
}

Skeleton* Player::addFigure(Node* parent, const Placement& placement) {
    // Heroines count from 0 and their files from 1, so heroine 0 loads character_1. The voice
    // files are numbered the same way.
    const std::string name = fmt::format("character_{}", shownHeroine() + 1);
    Skeleton* figure = addSkeletonFrom(parent, "player", name, kFigureScale, placement);
    figure->setSkin(std::to_string(playerDressID[RunWorld::isNewcomerRun() ? 0 : Globe::playerType]));
    return figure;
}

void Player::loadArmature() {
    shadow = addSprite(layer, "gameScene/effects/shadow.png", {.z = kPlayerZ});
    reflection = addFigure(layer, {.z = kPlayerZ, .color = Color{50, 50, 50}, .visible = false});
    skeleton = addFigure(layer, {.z = kPlayerZ});
    skeleton->setMix("3_jump_land", "8_jump_land2", 0.1f);
    // The listeners sit on the main skeleton alone. The reflection plays the same animations and
    // would report every footstep and landing a second time.
    skeleton->setEventListener([this](std::string_view event) { onFootstepEvent(event); });
    skeleton->setCompleteListener([this](std::string_view animation) {
        // The stage is tested because she may have left Land before the animation completes;
        // without the test she would be put back to running.
        if (stage == PlayerStage::Land && animation == "7_air to land") setStage(PlayerStage::Run);
    });

    devilFlowerHint = addElementArmature(skeleton, "devilflower_anniu",
                                         {.at = {0, 250}, .anchor = anchor::kCentre, .visible = false});
    devilFlowerHint->play(0, true);
    regenArmature = addElementArmature(skeleton, "skill_2_huolizaisheng",
                                       {.at = {0, 100}, .z = 10, .anchor = anchor::kCentre, .visible = false});
    regenArmature->play(0, true);
    auto* sparks = addParticles(regenArmature, "gameScene/elements/skill_2_huolizaisheng.plist");
    sparks->setPositionType(ParticleSystem::PositionType::Relative);
    sparks->setDuration(ParticleSystem::kEndless);

    dashWave = make<DashWave>(layer);
}

// Both figures get the same animations, so the reflection keeps her pose. `next` is queued behind
// `first`; an empty one queues nothing.
void Player::animate(std::string_view first, bool loop, std::string_view next, bool loopNext) {
    for (Skeleton* figure : {skeleton, reflection}) {
        figure->setAnimation(first, loop);
        if (!next.empty()) figure->addAnimation(next, loopNext);
    }
}

void Player::setPaused(bool isPaused) {
    for (Skeleton* figure : {skeleton, reflection}) isPaused ? figure->pause() : figure->resume();
}

void Player::setBodyVisible(bool isVisible) {
    skeleton->setVisible(isVisible);
    // Under a visible body exactly one of reflection and shadow shows; under a hidden one neither
    // does.
    reflection->setVisible(isVisible && isReflectionShown);
    shadow->setVisible(isVisible && !isReflectionShown);
}

void Player::setScale(float scale) {
    skeleton->setScale(scale);
    // A negative scale mirrors the figure, but the rectangle needs a positive size, so -1 gives
    // the same one as 1. It is centred on x and stands on y, her feet.
    const float width = std::abs(scale) * PlayerRules::kBodyWidth;
    setRect({x - width / 2, y, width, std::abs(scale) * PlayerRules::kBodyHeight});
}

void Player::setDirection(int direction) {
    skeleton->setScaleX(static_cast<float>(direction));
}

// False if the effect already has a parent, which tells the caller not to start its animation
// again. As a child of the skeleton the effect moves and scales with her.
bool Player::wear(Effect* effect, Vec2 at) const {
    if (effect->getParent()) return false;
    skeleton->addChild(effect, {.at = at});
    return true;
}

void Player::setXY(float newX, float newY) {
    x = newX;
    y = newY;
    skeleton->setPosition(x, y);
    // The rectangle has to be moved before `placeShadow`, which tests it against the rocks and the
    // ground.
    rect.x = x - rect.width / 2;
    rect.y = y;
    placeShadow();

    // An idle wave is carried along beside her. In its other states its position is left alone
    // here.
    if (dashWave->state == DashWave::State::Idle) {
        dashWave->placeOnScreen(
            {rect.right() + PlayerRules::kWaveOffsetX, rect.centre().y + PlayerRules::kWaveOffsetY});
    }
    dashWave->update();
}

void Player::placeShadow() {
    // Whether she stood on a rock in the last frame picks what is seen in this one.
    setBodyVisible(skeleton->isVisible());
    isReflectionShown = false;
    for (const Hall* hall : RunWorld::hallVector) {
        if (!isWaterRock(hall->kind) || !hall->getRect().intersects(rect)) continue;
        isReflectionShown = true;
        // The loop does not stop at the first rock, so if she touches several, the last in the
        // list places the reflection.
        reflection->place({.at = {x, hall->getRect().bottom()}, .opacity = 150});
    }

    std::optional<float> groundTop;
    const TileList& ground = isNotePower ? RunWorld::specialMapTileVector : RunWorld::tileVector;
    // Reaches from 100 below her feet up to her head. The walk cannot be stopped from inside the
    // callback, so `groundTop` keeps the first fit: a tile that is not deadly and whose bottom is
    // below her feet.
    ground.forEachTouching({rect.x, y - kShadowReach, rect.width, rect.height + kShadowReach},
                           [&](const MapTile& tile) {
                               if (!groundTop && !tile.isDeadly() && tile.rect.y < y) groundTop = tile.rect.top();
                           });
    // Shrinks evenly with her height: 30 above the ground gives (100 - 30) / 100 = 0.7. At 100 or
    // more, or with no ground found, it is 0 and nothing shows.
    const float size = groundTop ? std::max(0.0f, (kShadowReach - std::abs(*groundTop - y)) / kShadowReach) : 0;
    shadow->place({.at = {x, groundTop.value_or(y)}, .scale = size});
    reflection->setScaleX(size);
    // The minus turns the reflection upside down, and 0.3 flattens it. It shrinks with her height
    // as the shadow does.
    reflection->setScaleY(-0.3f * size);
    reflection->setSkewX(-30);
}

void Player::onFootstepEvent(std::string_view event) {
    if (SelectMapScene::mapIndex != kSeashore || isNotePower || (event != "leftfoot" && event != "rightfoot")) return;
    const auto isSandUnderfoot = [this](const Hall* hall) {
        return hall->kind == HallKind::SandRoad && hall->getRect().intersects(rect);
    };
    if (std::ranges::none_of(RunWorld::hallVector, isSandUnderfoot)) return;
    // The right foot's print lies 2 lower than the left's, so the steps form two tracks.
    RunWorld::footprintVector.add(make<Footprint>(layer))->placeOnScreen({x, y - (event == "leftfoot" ? 3 : 5)});
}

// Damage and cost are independent: a call with no damage still spends mana, without the sound,
// flash or knock-back.
void Player::updateInjure(float cost, float damage) {
    if (damage > 0) {
        Globe::playEffect("music/sfx_hurt.ogg");
        lowerManaCap(damage);
        hurtFlashFrames = kHurtFlashFrames;
        // Changes x alone; the figure and her rectangle follow at the next `setXY`.
        x -= kKnockBack;
    }
    const float paid = spendMana(cost);
    // The tasks count what `spendMana` returns, not the cost that was asked for.
    if (paid > 0) RunWorld::countForTasks(kManaCounter, paid);
}

void Player::startMagnet(int frames) {
    isMagnetOn = true;
    // A new magnet replaces the time left and does not add to it: 50 frames left and 300 given
    // make 300.
    magnetFrames = frames;
}

void Player::makeInvincible(int frames) {
    isInvincible = true;
    invincibleFrames = frames;
    // While the effect is still worn, another call renews the frames and lets the animation play
    // on without a restart.
    if (wear(invincibleEffect)) invincibleEffect->play(0, true);
}

} // namespace game
