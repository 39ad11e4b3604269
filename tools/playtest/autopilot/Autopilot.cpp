/*
 * Steers the heroine by choosing at most one key for the coming frame. autoplay lets pressKeys set
 * the key and then steps the game once. Outside the running stages the stage picks the key; while
 * running, steer surveys the player, asks the planner for new steps when the old ones are stale,
 * and plays one step a frame. Clearing the steps is how the other branches force a new plan later.
 */
#include "playtest/autopilot/Autopilot.h"

#include "engine/scene/Director.h"
#include "game/run/GameScene.h"
#include "game/world/boss/Boss.h"
#include "game/world/player/Player.h"
#include "playtest/Driver.h"
#include "playtest/autopilot/Survey.h"

#include <cmath>

using namespace game;

namespace playtest {
namespace {

constexpr std::size_t kPlanLife = 8 * kFramesPerChoice;
constexpr float kTolerance = 4;
/// Until here the keys of an endless run would buy potions.
constexpr int kPotionBarDistance = 2120;

/// A number that changes when something turns up that a plan cannot have known of.
int newsOfTheWorld() {
    const Boss* boss = GameScene::boss;
    const bool isUnderFire = boss && (boss->state == Boss::State::RaysOut || boss->state == Boss::State::Charging);
    // Only a change of this number matters. Being under fire adds 100, so three objects give 3,
    // and then 103 when the boss begins to charge.
    const auto count =
        GameScene::angelBombVector.size() + GameScene::collectionVector.size() + GameScene::magnetVector.size();
    return static_cast<int>(count) + (isUnderFire ? 100 : 0);
}

bool isInRun() {
    const Director& director = Director::get();
    // During a transition the scene's type is not asked; the run counts as over once its stage is
    // SceneLeaving.
    if (director.isInTransition()) return GameScene::stage != RunStage::SceneLeaving;
    return dynamic_cast<GameScene*>(director.getScene());
}

} // namespace

void Autopilot::pressKeys() {
    const auto* scene = dynamic_cast<GameScene*>(Director::get().getScene());
    pressOnly(scene && scene->isUpdating() ? chooseKey(*scene) : std::nullopt);
}

void Autopilot::pressOnly(std::optional<Key> key) {
    // The old key is let go even when the same one comes next, so that Up in two frames running is
    // pressed twice.
    if (held) release(*held);
    held = key;
    if (held) hold(*held);
}

std::optional<Key> Autopilot::chooseKey(const GameScene& scene) {
    using enum RunStage;
    if (GameScene::stage == Running || GameScene::stage == NotePower) return steer(scene);
    steps.clear();
    switch (GameScene::stage) {
    // Back and Ok take turns, as held is still the key of the frame before.
    case RunStage::StoryDialog: return held == Key::Back ? Key::Ok : Key::Back;
    case TimeModeTip:
    case RushModeTip:
    case TutorialKeys:
    case FirstSighting:
    case LevelClear: return Key::Ok;
    case TutorialJump:
    case TutorialDoubleJump:
    case TutorialFly:
    case TutorialJumpAgain:
    case TutorialHoldUp: return Key::Up;
    case TutorialDash: return Key::Right;
    case TutorialQuitAsk: return Key::Back;
    default: return std::nullopt;
    }
}

std::optional<Key> Autopilot::steer(const GameScene& scene) {
    const Player& player = *GameScene::player;
    const bool isCarried = player.isDown() || player.isDropping || player.isReviveTransformPending ||
                           player.stage == PlayerStage::Transform;
    if (isCarried || (GameScene::isEndless() && GameScene::runingDistance < kPotionBarDistance)) {
        steps.clear();
        return std::nullopt;
    }
    if (player.isOnDevilFlower) return Key::Up;

    const Ghost now = surveyPlayer();
    const int news = newsOfTheWorld();
    if (isPlanStale(now, news)) {
        steps = plan(now, surveyWorld(scene));
        nextStep = 0;
        plannedNews = news;
    }
    const Move move = nextStep < steps.size() ? steps[nextStep++].move : Move::None;
    if (move == Move::None) return std::nullopt;
    return move == Move::Up ? Key::Up : Key::Right;
}

bool Autopilot::isPlanStale(const Ghost& now, int news) const {
    // An emptied plan is stale through the minimum, which is then 0. A long plan is followed for
    // kPlanLife frames at most.
    if (nextStep == 0 || nextStep >= std::min(steps.size(), kPlanLife)) return true;
    // News waits for the next choice, so that the new plan can still do what the old one would have.
    if (news != plannedNews && nextStep % kFramesPerChoice == 0) return true;
    // nextStep already points past the step played last, so the one before it holds where she
    // should be now.
    const PlanStep& expected = steps[nextStep - 1];
    return std::abs(now.x - expected.x) > kTolerance || std::abs(now.y - expected.y) > kTolerance;
}

bool autoplay(int frames, const std::function<bool()>& isDone) {
    Autopilot pilot;
    for (int frame = 0; frame < frames && isInRun() && !Director::get().hasEnded(); ++frame) {
        if (isDone && isDone()) break;
        pilot.pressKeys();
        step();
    }
    return !isInRun();
}

} // namespace playtest
