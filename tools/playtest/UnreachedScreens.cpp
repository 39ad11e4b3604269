/*
 * Opens a screen by name through a table that pairs it with the way it is shown, as a scene of its
 * own or as an overlay on the topmost screen. An unknown name throws before anything is touched.
 */
#include "playtest/UnreachedScreens.h"

#include "game/home/SkipScene.h"
#include "game/progression/PetFragmentScene.h"
#include "game/progression/PetScene.h"
#include "game/setup/RaceScene.h"
#include "game/setup/SelectModeScene.h"
#include "game/setup/TipScene.h"
#include "playtest/Driver.h"
#include "playtest/Observe.h"

#include <map>

using namespace game;

namespace playtest {
namespace {

template <class Screen>
void asScene() {
    MyScene::showScene<Screen>();
}

template <class Screen>
void asOverlay() {
    topScreen()->openOverlay(Screen::create());
}

// The type is set between making the tip and opening it, which asOverlay leaves no room for.
void asRaceRewardTip() {
    const auto tip = make<TipScene>();
    tip->setType(TipScene::Type::RaceReward);
    topScreen()->openOverlay(tip);
}

const std::map<std::string_view, void (*)()> kScreens{
    {"PetFragmentScene", asOverlay<PetFragmentScene>},
    {"PetScene", asScene<PetScene>},
    {"RaceScene", asOverlay<RaceScene>},
    {"SelectModeScene", asScene<SelectModeScene>},
    {"SkipScene", asScene<SkipScene>},
    {"TipScene", asRaceRewardTip},
};

} // namespace

void openScreen(std::string_view name) {
    const auto found = kScreens.find(name);
    if (found == kScreens.end()) throw Failure(std::string(name) + " is not one of the screens that can be opened");
    // A frame is stepped when there is no screen yet, because the overlay functions call straight
    // into topScreen().
    if (!topScreen()) step();
    found->second();
}

} // namespace playtest
