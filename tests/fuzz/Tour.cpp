/*
 * Drives the launched game through its screens and runs by stepping frames and pressing keys, with
 * no person at the controls. A launch comes first and leaves the main menu showing; screens and
 * runs can then follow in turn, since they all act on the one scene that the Director holds. After
 * stretches of stepping the code asks isOver(), because the error screen or the end of the game
 * can come during them. Random choices come from the caller's Dice.
 */
#include "fuzz/Tour.h"

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "game/foundation/Application.h"
#include "game/foundation/HttpErrorScene.h"
#include "game/home/DailyAwardScene.h"
#include "game/home/MainScene.h"
#include "game/home/NameScene.h"
#include "game/home/rankings/RankScene.h"
#include "game/home/settings/ExchangeScene.h"
#include "game/home/tasks/TaskScene.h"
#include "game/home/treasure/RecordScene.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/progression/DressScene.h"
#include "game/progression/TalentScene.h"
#include "game/run/GameScene.h"
#include "game/setup/EndlessResultScene.h"
#include "game/setup/EndlessScene.h"
#include "game/setup/ResultScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/SelectRoleScene.h"
#include "game/setup/rules/LevelTable.h"
#include "playtest/Driver.h"
#include "playtest/Monkey.h"
#include "playtest/Observe.h"
#include "playtest/Profile.h"
#include "playtest/autopilot/Autopilot.h"

using namespace game;

namespace fuzz {
namespace {

constexpr int kArrivalFrames = 120;
constexpr int kMonkeyFrames = 400;
constexpr int kRunFrames = 900;

bool isOver() {
    return HttpErrorScene::isError || Director::get().hasEnded();
}

template <class Screen>
void asScene() {
    MyScene::showScene<Screen>();
}

// An overlay needs a scene to open on, so the main menu is shown first. It can fail while it
// arrives, hence the second look at isOver().
template <class Screen>
void overMainMenu() {
    asScene<MainScene>();
    playtest::step(kArrivalFrames);
    if (!isOver()) playtest::topScreen()->openOverlay(Screen::create());
}

// The draw and the tasks are there twice: they take the most from the server.
constexpr void (*kScreens[])() = {
    asScene<SelectMapScene>,     asScene<SelectRoleScene>,    asScene<TalentScene>,      asScene<DressScene>,
    asScene<RankScene>,          asScene<EndlessScene>,       asScene<TaskScene>,        asScene<TaskScene>,
    overMainMenu<TreasureScene>, overMainMenu<TreasureScene>, overMainMenu<RecordScene>, overMainMenu<ExchangeScene>,
};

void lookAround(Dice& dice) {
    playtest::step(kArrivalFrames);
    drawFrame();
    // The monkey's seed comes from the dice, so the same rolls give it the same seed.
    playtest::Monkey monkey(dice.roll());
    // Ten rounds of 40 frames instead of one of 400, so that an ended game is noticed within 40
    // frames.
    for (int round = 0; round < 10 && !isOver(); ++round) monkey.play(kMonkeyFrames / 10);
}

} // namespace

shell::Options optionsIn(const TempFolder& folder) {
    shell::Options options;
    options.dataDir = folder.path / "data";
    options.resources = CRYSTAL_RESOURCES;
    return options;
}

void storeProfile(const std::string& name) {
    // optionsIn() leaves `user` at its default, and the profile is stored for that same user.
    playtest::uploadProfile(JOURNEYS "/profiles/" + name + ".profile", shell::Options().user);
}

void launchToMainMenu(Dice& dice) {
    constexpr int kEditions[] = {0, 1, 2, 4};
    Application::launch({.edition = dice.pick(kEditions)});
    playtest::step(3 * kArrivalFrames);
    playtest::press(Key::Ok); // takes the daily award, if one is due
    playtest::step(kArrivalFrames);
    if (isOver()) return;
    asScene<MainScene>();
    playtest::step(kArrivalFrames);
}

void visitScreens(int count, Dice& dice) {
    for (int i = 0; i < count && !isOver(); ++i) {
        dice.pick(kScreens)();
        lookAround(dice);
    }
}

void playRun(int frames, Dice& dice) {
    asScene<GameScene>();
    playtest::step(kArrivalFrames);
    // The autopilot gets far, and the monkey uses the keys that the autopilot never does.
    for (int round = 0; round < 3 && !isOver(); ++round) {
        // Integer division: 1800 frames make three rounds of 600, and a remainder is dropped.
        // Drawing follows each round, not each frame.
        playtest::autoplay(frames / 3);
        drawFrame();
    }
    if (!isOver()) playtest::Monkey(dice.roll()).play(kMonkeyFrames);
}

void playRunAndResults(Dice& dice) {
    if (isOver()) return;
    // Rolled once and kept, because the results screen has to match the kind of run that was set
    // up.
    const bool isEndless = dice.oneIn(3);
    isEndless ? setUpEndlessRun() : setUpStoryRun(static_cast<int>(dice.below(kLevelCount)));
    playRun(dice.oneIn(4) ? 6 * kRunFrames : 2 * kRunFrames, dice);
    // The keys may have led out of the run already; results are shown only from the run itself.
    if (isOver() || playtest::topScreenName() != "GameScene") return;
    isEndless ? asScene<EndlessResultScene>() : asScene<ResultScene>();
    playtest::step(3 * kArrivalFrames);
    lookAround(dice);
}

void drawFrame() {
    // Both are made at the first draw and kept until the process ends. The window comes first, so
    // it is there before the renderer and outlives it.
    static Window window({.offscreen = true});
    static Renderer renderer;
    renderer.beginFrame({64, 36});
    Director::get().draw(renderer);
    renderer.endFrame();
}

} // namespace fuzz
