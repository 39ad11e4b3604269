#include "playtest/Monkey.h"

#include "engine/scene/Director.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/setup/EnterEndlessScene.h"
#include "game/world/player/Player.h"
#include "playtest/Driver.h"
#include "playtest/Observe.h"

#include <algorithm>

using namespace game;

namespace playtest {
namespace {

/// OK and the directions come up most: they are what gets a player somewhere.
constexpr Key kKeys[] = {Key::Ok,    Key::Ok,    Key::Ok,   Key::Ok,   Key::Up,   Key::Up,   Key::Up,   Key::Right,
                         Key::Right, Key::Right, Key::Left, Key::Left, Key::Down, Key::Back, Key::Menu, Key::Digit0};

void checkBalances() {
    const auto isNegative = [](int count) { return count < 0; };
    if (std::ranges::any_of(HttpUtils::itemNum, isNegative) || std::ranges::any_of(Player::allMagicNum, isNegative) ||
        std::ranges::any_of(EnterEndlessScene::endlessProp, isNegative))
        throw Failure("a currency went negative on " + topScreenName());
}

} // namespace

void Monkey::play(int frames) {
    for (int i = 0; i < frames; ++i) {
        act();
        step();
        checkBalances();
    }
    Director::get().keyboard().releaseAll();
}

void Monkey::act() {
    // A key goes down every eighth frame or so. Most are let go at once; now and then one is held.
    const auto oneIn = [this](unsigned count) { return random() % count == 0; };
    if (oneIn(3)) release(kKeys[random() % std::size(kKeys)]);
    if (oneIn(12)) Director::get().keyboard().releaseAll();
    if (!oneIn(8)) return;

    Key key = kKeys[random() % std::size(kKeys)];
    if (key == Key::Digit0) key = digitKey(random() % 10);
    if (key == Key::Left && topScreenName() == "ExitScene") return; // that way lies "yes", and the end of the test
    hold(key);
    if (!oneIn(4)) release(key);
}

} // namespace playtest
