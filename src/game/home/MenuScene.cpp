#include "game/home/MenuScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Build.h"
#include "game/foundation/Bridge.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/DailyAwardScene.h"
#include "game/home/ExitScene.h"
#include "game/home/MainScene.h"
#include "game/home/NameScene.h"
#include "game/home/settings/SetScene.h"
#include "game/run/GameScene.h"

#include <utility>

namespace game {
namespace {

constexpr int kTitleVisit = 100;
constexpr int kRestingAnimation = 0;
constexpr int kOpeningAnimation = 1;
constexpr std::string_view kRestingAnimationName = "Animation1";

bool startsWithNewcomerRun() {
    return NameScene::userName.empty() && Globe::version != kDirectLoginEdition && Globe::version != kShopEdition;
}

} // namespace

Ref<MenuScene> MenuScene::create() {
    return make<MenuScene>();
}

MenuScene::MenuScene() {
    fromMenu = true;
    SetScene::onEnter = false;
}

void MenuScene::onEntered() {
    startInput();
    if (!isFirstGame) logLine("init menu");
    const bool playsVideo = !isFirstGame && std::exchange(Globe::isPlayVideo, false);
    isEndOpenningVideo = !playsVideo;
    if (playsVideo) callJava(JavaCommand::playVideo("opening.mp4", JavaCommand::Video::Opening));
}

void MenuScene::onFrame(float) {
    const bool isIdle = HttpUtils::getInstance().isIdle;
    switch (stage) {
    case Stage::Video:
        if (isEndOpenningVideo) stage = Stage::Sync;
        break;
    case Stage::Sync:
        if (isIdle) requestBasics();
        break;
    case Stage::AwaitingSync:
        if (!isIdle) break;
        initLayout();
        if (!isFirstGame) callJava(JavaCommand::kHomePageUp);
        break;
    case Stage::HomePage: updateHomePage(); break;
    case Stage::ClosingAwardBoard: removeAwardBoard(); break;
    }
    keyReset();
}

void MenuScene::requestBasics() {
    using enum GameData;
    auto& server = HttpUtils::getInstance();
    // The calendar pays the current character and uploads the magic books, so those two must be here before it opens.
    server.getGameData({Items, CharactersUnlocked, NickName, Tutorial, FontType, PlayerType, MagicBooks});
    server.sendDataCount(kTitleVisit);
    server.getTreasureData();
    stage = Stage::AwaitingSync;
}

void MenuScene::initLayout() {
    auto* background = addSprite(this, "menuScene/ui/bg.png", {.anchor = anchor::kBottomLeft});
    if (startsWithNewcomerRun()) return showScene<GameScene>();

    homePage = addArmature(background, "menuScene/ui/AN_homepage.ExportJson",
                           {.at = background->getCentre() - Vec2{0, 30}, .z = 1, .anchor = anchor::kCentre});
    homePage->play(kOpeningAnimation, false);
    magicCircle = addLoopingArmature(background, "menuScene/ui/shouyemofazhen.ExportJson",
                                     {.at = {1282, 3}, .z = 1, .anchor = anchor::kCentre, .scale = 3, .opacity = 0});
    scheduleOnce(2, [this] { playMagic(); });

    Globe::playBgSound("music/bgm_mainmenu.ogg");
    isStart = true;
    stage = Stage::HomePage;
}

void MenuScene::playMagic() {
    magicCircle->runAction(easeIn(spawn(scaleTo(0.5f, 1), fadeIn(0.5f)), 2));
}

void MenuScene::updateHomePage() {
    if (homePage->isComplete()) homePage->play(kRestingAnimation, true);
    // A rig that failed to load never plays anything, and must not hold the keys back.
    if (!homePage->isComplete() && homePage->getAnimationName() != kRestingAnimationName) return;

    if (const CalendarTurn turn = takeCalendarTurn(); turn != CalendarTurn::None) {
        const bool isDue = DailyAwardScene::isDue();
        if (isDue) openOverlay(DailyAwardScene::create());
        // A single chance is used up with or without an award, and the keys wait for the next frame.
        if (isDue || turn == CalendarTurn::Single) return;
    }
    if (isKeyPressed(RemoteKey::Ok))
        showScene<MainScene>();
    else if (isKeyPressed(RemoteKey::Back))
        openOverlay(ExitScene::create());
}

/// Whether the calendar may open now, and whether this is the single chance that one edition gives it in a process,
/// which this uses up.
MenuScene::CalendarTurn MenuScene::takeCalendarTurn() {
    if (Globe::version != kSingleAwardEdition) return CalendarTurn::Any;
    return std::exchange(isFirstGame, true) ? CalendarTurn::None : CalendarTurn::Single;
}

} // namespace game
