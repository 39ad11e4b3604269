/*
 * Checks the game's state after a frame and throws when it breaks a limit. Two counters grow while
 * there is a scene: one for the time in it, which starts again when the scene's type changes, and
 * one for a newcomer's guidance, which starts again in a run or when the guidance is over. The
 * limits are counted in frames, so they do not depend on real time.
 */
#include "playtest/Watchdog.h"

#include "engine/scene/Director.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/run/GameScene.h"
#include "game/setup/EnterEndlessScene.h"
#include "game/world/player/Player.h"
#include "playtest/Driver.h"
#include "playtest/Observe.h"

#include <algorithm>
#include <utility>

using namespace game;

namespace playtest {
namespace {

constexpr int kMinute = 60 * kFramesPerSecond;
constexpr int kLongestMenu = 4 * kMinute;
constexpr int kLongestRun = 10 * kMinute;

bool isInDebt() {
    const auto isNegative = [](int count) { return count < 0; };
    return std::ranges::any_of(HttpUtils::itemNum, isNegative) ||
           std::ranges::any_of(Player::allMagicNum, isNegative) ||
           std::ranges::any_of(EnterEndlessScene::endlessProp, isNegative);
}

std::string presentPlace() {
    const std::string screen = topScreenName();
    return screen == "GameScene" ? screen + ':' + std::to_string(static_cast<int>(GameScene::stage)) : screen;
}

} // namespace

void Watchdog::check() {
    if (isInDebt()) throw Failure("a currency went negative: " + stateAsJson());
    const Node* scene = Director::get().getScene();
    if (!scene) return;

    // A place counts when it differs from the previous frame's, so staying adds nothing, while
    // going from A to B and back counts A twice.
    if (const std::string now = presentPlace(); std::exchange(place, now) != now) ++visits[now];

    // Panels do not count as a way out: a trap may let them open and close for ever.
    if (!sceneType || *sceneType != typeid(*scene)) framesInScene = 0;
    sceneType = &typeid(*scene);
    const bool isRun = *sceneType == typeid(GameScene);
    // A run may last ten minutes of frames, any other scene four.
    if (++framesInScene > (isRun ? kLongestRun : kLongestMenu)) throw Failure("found no way out: " + stateAsJson());

    if (isRun || !MainScene::m_bIsNewHand) framesGuided = 0;
    if (++framesGuided > 2 * kLongestMenu) throw Failure("the guidance leads to no run: " + stateAsJson());
}

} // namespace playtest
