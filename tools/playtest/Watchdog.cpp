#include "playtest/Watchdog.h"

#include "engine/scene/Director.h"
#include "game/foundation/net/HttpUtils.h"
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

    if (const std::string now = presentPlace(); std::exchange(place, now) != now) ++visits[now];

    // Panels do not count as a way out: a trap may let them open and close for ever.
    if (!sceneType || *sceneType != typeid(*scene)) framesInScene = 0;
    sceneType = &typeid(*scene);
    if (++framesInScene > kLongestScene) throw Failure("found no way out: " + stateAsJson());

    if (*sceneType == typeid(GameScene)) framesWithoutARun = 0;
    if (++framesWithoutARun > kLongestWithoutARun) throw Failure("found no way to a run: " + stateAsJson());
}

} // namespace playtest
