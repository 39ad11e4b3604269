/*
 * Builds the moving ornaments of the menu screens. The classes override `animate` to pick their
 * own next animation or position, and the `add...` functions hang a piece on a node and hand back
 * a pointer. Costume, pet and greeting follow static values in `Player`, `Pet` and `Globe`, while
 * the music depends on two flags shared with the run and menu scenes.
 */
#include "game/widgets/MenuDecoration.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/home/MenuScene.h"
#include "game/run/GameScene.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

namespace game {
namespace {

// Costume 3 gestures with animation 6 and idles with 7, so costumes 0 to 4 fill 0 to 9 and the
// silhouette follows them.
constexpr int kSilhouetteAnimation = 10;

class FloatingNotes : public MyArmature {
public:
    FloatingNotes() : MyArmature("mainScene/elements/yinfupiao1.ExportJson") {}

protected:
    void animate(float seconds) override {
        MyArmature::animate(seconds);
        // Played without looping, so that it completes and the next random one can be drawn.
        if (isComplete()) play(Globe::getRandom(3), false);
    }
};

class Starlight : public ParticleSystem {
public:
    Starlight() : ParticleSystem("mainScene/ui/xingguang.plist") {}

protected:
    void animate(float seconds) override {
        const int x = Globe::getRandom(static_cast<int>(kScreenSize.width));
        const int y = Globe::getRandom(static_cast<int>(kScreenSize.height));
        // Moved before the base class advances the particles, so this frame already works from the
        // new point. It also overrides the place given in `addStarlight`.
        setPosition({x, y});
        ParticleSystem::animate(seconds);
    }
};

} // namespace

HeroineFigure::HeroineFigure(int character)
    : MyArmature(fmt::format("dressScene/elements/playerdress{}.ExportJson", character + 1)),
      dress(Player::playerDressID[character]) {
    // `isLocked` is still false here; a later `setLocked` or `setDress` shows only from the next
    // gesture or idle.
    gesture();
}

void HeroineFigure::gesture() {
    play(isLocked ? kSilhouetteAnimation : 2 * dress, false);
}

void HeroineFigure::idle() {
    play(isLocked ? kSilhouetteAnimation : 2 * dress + 1, false);
}

void HeroineFigure::animate(float seconds) {
    constexpr int kFramesBetweenMoves = 240;

    MyArmature::animate(seconds);
    frame = nextFrame(frame);
    // Frames are counted even while she is not lively, so once she is again she waits for the next
    // multiple of 240.
    if (frame % kFramesBetweenMoves != 0 || !isLively) return;
    if (Globe::getRandom(4) == 1)
        gesture();
    else
        idle();
}

HeroineFigure* addHeroine(Node* screen, int character, int z) {
    return screen->addChild(make<HeroineFigure>(character), {.at = HeroineFigure::kOnStage, .z = z});
}

Node* addPetIcon(Node* screen, int character) {
    auto* icon = addSprite(screen, fmt::format("talentScene/icon/{}.png", Pet::petName[character][0]),
                           {.at = {1088, 489.6f}, .z = 7, .cascade = true});
    addLoopingArmature(icon, "mainScene/ui/mafazhen.ExportJson",
                       {.at = {icon->getWidth() / 2 - 7, 19}, .z = 7, .anchor = anchor::kCentre, .scale = 0.5f});
    return icon;
}

Node* addOwnedPet(Node* screen) {
    return Pet::isHasPet[Globe::playerType] ? addPetIcon(screen, Globe::playerType) : nullptr;
}

Node* addFloatingNotes(Node* screen, Vec2 position) {
    return screen->addChild(make<FloatingNotes>(), {.at = position, .z = 4, .anchor = anchor::kCentre});
}

Node* addStarlight(Node* screen) {
    return screen->addChild(make<Starlight>(), {.at = kScreenCentre});
}

Node* addAwardBadge(Node* button) {
    auto* badge = addSprite(button, "taskScene/completeTip.png", {.at = {150, 150}, .z = 20, .visible = false});
    badge->runAction(loop(scaleTo(1, 1.3f), scaleTo(1, 0.7f)));
    return badge;
}

void resumeMenuMusic() {
    // Clearing both flags below makes further calls return here, which keeps the music from
    // restarting on each menu.
    if (!GameScene::isGaming && !MenuScene::isStart) return;
    GameScene::isGaming = false;
    MenuScene::isStart = false;
    Globe::playBgSound(sound::kMenuMusic);
}

void playGreeting() {
    Globe::playEffect(fmt::format("music/sfx_dialog_ui_{}.ogg", Globe::playerType + 1));
}

} // namespace game
