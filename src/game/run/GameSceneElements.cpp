/*
 * Moves the run's scenery, hazards and pickups on by one frame and settles what a hall does when
 * the player touches it. updateElements walks the element lists in a fixed order. Some lists are
 * first streamed by the level map's offsetX, which has to be up to date by then, and some are
 * stepped only as far as they are shown. Coins, notes and halls have update methods of their own,
 * because other phases, such as loading, need them without the rest. Halls that react pass from
 * updateHall to touchHall, which may sink them, start an attack or open a tutorial prompt.
 */
#include "game/run/GameScene.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Layer.h"
#include "game/foundation/Globe.h"
#include "game/run/RunStage.h"
#include "game/run/collisions/GroundCollisions.h"
#include "game/run/collisions/Magnetism.h"
#include "game/world/boss/Bullet.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/Footprint.h"
#include "game/world/hazards/Angel.h"
#include "game/world/hazards/AngelBomb.h"
#include "game/world/hazards/AngelChest.h"
#include "game/world/hazards/Bat.h"
#include "game/world/hazards/Breakable.h"
#include "game/world/hazards/Crab.h"
#include "game/world/hazards/DarkFlame.h"
#include "game/world/hazards/HugeStone.h"
#include "game/world/hazards/Lightning.h"
#include "game/world/hazards/MagicWave.h"
#include "game/world/hazards/Spider.h"
#include "game/world/map/Hall.h"
#include "game/world/map/HallKind.h"
#include "game/world/map/MyMap.h"
#include "game/world/pickups/Collection.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/pickups/Gem.h"
#include "game/world/pickups/Note.h"
#include "game/world/pickups/PowerUp.h"
#include "game/world/player/Player.h"
#include "game/world/terrain/Ballon.h"
#include "game/world/terrain/CrashRoad.h"
#include "game/world/terrain/Dandelion.h"
#include "game/world/terrain/LightBush.h"
#include "game/world/terrain/LightBushBall.h"
#include "game/world/terrain/Petal.h"
#include "game/world/terrain/PetalModule.h"
#include "game/world/terrain/Platform.h"
#include "game/world/terrain/Qian.h"
#include "game/world/terrain/Road.h"
#include "game/world/terrain/Shell.h"
#include "game/world/terrain/StoneBridge.h"

#include <algorithm>

// Streaming, stepping and erasing every kind of element, and what the scenery does when the player touches it.

namespace game {

namespace {

/// The orders in which a sign's three shots can set out.
constexpr int kShotOrders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}};

// Streaming comes first, so that the step of the same frame already works on the list as streaming
// left it.
template <class T>
void streamOneAndStep(ElementList<T>& list) {
    list.streamOne(RunWorld::mapUtils->offsetX);
    list.step();
}

// A beam sign turns the player into her transformed stage, with isBossTransform raised before
// setStage so that the stage starts with the flag in place. The other attack signs fire three
// homing shots instead.
void attackWithSign(Player& player, HallKind sign) {
    if (player.wear(player.attackEffect)) player.attackEffect->play(0, false);
    if (sign == HallKind::BeamSign) {
        Globe::playEffect("music/sfx_r_attack2.ogg");
        player.isBossTransform = true;
        return player.setStage(PlayerStage::Transform);
    }
    Globe::playEffect("music/sfx_r_attack1.ogg");
    // One of the six rows is drawn at random, and its numbers become the delays of three shots
    // fired from the same point. With {1, 2, 0} the third bullet has no delay, the first waits 1
    // step and the second 2, so they don't always set out in the order they were made.
    for (int delaySteps : kShotOrders[Globe::getRandom(std::ssize(kShotOrders))]) {
        Bullet::fire(BulletKind::HomingShot, RunWorld::gameLayer, player.skeleton->getPosition() + Vec2{80, 80})
            ->delaySteps = delaySteps;
    }
}

} // namespace

void GameScene::updateElements() {
    lightningVector.step();
    petalVector.step();
    petalModuleVector.step();
    streamOneAndStep(darkFlameVector);
    dandelionVector.step();
    for (Collection* star : collectionVector) star->update();
    updateCrystal();
    updateTile();
    updateNote();
    gemVector.stepShown();
    pumpkinVector.stepShown();
    chestVector.stepShown();
    batVector.stepShown();
    magicWaveVector.stepShown();
    bagVector.stepShown();
    magnetVector.stepShown();
    speedUpVector.stepShown();
    transVector.stepShown();
    effectVector.step();
    timeVector.stepShown();
    angelVector.stepShown();
    angelChestVector.stepShown();
    roadVector.stepShown();
    // Balloons take a show limit of their own, where the other lists here use the default of
    // stepShown.
    ballonVector.stepShown(Ballon::kShowX);
    updateHall();
    qianVector.step();
    angelBombVector.stepShown();

    // Shells are stepped before the loop below, so that it judges visibility by this frame's
    // state. Spring flowers are passed over, and a type that is neither Shell nor SpringFlower
    // counts as a devil flower.
    shellVector.stepShown();
    for (const Shell* shell : shellVector) {
        if (!shell->isVisible() || shell->type == ShellType::SpringFlower) continue;
        showFirstSighting(shell->type == ShellType::Shell ? Sighting::Shell : Sighting::DevilFlower);
    }
    footprintVector.stepShown();
    // A crab is announced once one is visible, not when it is streamed in, so the check has to
    // follow stepShown.
    crabVector.streamOne(mapUtils->offsetX);
    crabVector.stepShown();
    if (std::ranges::any_of(crabVector, &Node::isVisible)) showFirstSighting(Sighting::Crab);
    streamOneAndStep(stoneBridgeVector);
    streamOneAndStep(lightBushVector);
    lightBushBallVector.step();
    // streamOne must stay on the left of the &&: it does the streaming, and behind isNewcomerRun
    // it would be skipped on a newcomer's run. Only the announcement depends on the kind of run.
    if (spiderVector.streamOne(mapUtils->offsetX) && !isNewcomerRun()) showFirstSighting(Sighting::Spider);
    spiderVector.step();
    platformVector.step();
    hugeStoneVector.step();
    crashRoadVector.step();
}

// The coin updates itself before the magnet's pull is applied, so the pull starts from this
// frame's position.
void GameScene::updateCrystal() {
    crystalVector.streamAll(mapUtils->offsetX);
    crystalVector.step([](Crystal& coin) {
        coin.update();
        pullCoin(coin, *player);
    });
}

void GameScene::updateNote() {
    if (noteVector.streamAll(mapUtils->offsetX)) showFirstSighting(Sighting::Note);
    noteVector.step([](Note& note) {
        note.update();
        pullNote(note, *player);
    });
}

// Only an idle hall of a reacting kind is tested against the player. Once touchHall has set
// another state, the overlap of the following frames does nothing more.
void GameScene::updateHall() {
    hallVector.streamOne(mapUtils->offsetX);
    hallVector.step([this](Hall& hall) {
        hall.update();
        const bool reacts = isWaterRock(hall.kind) || isAttackSign(hall.kind) || isPrompt(hall.kind);
        if (reacts && hall.state == Hall::State::Idle && hall.getRect().intersects(player->getRect())) touchHall(hall);
    });
}

void GameScene::touchHall(Hall& hall) {
    if (player->isDown()) return;
    if (isWaterRock(hall.kind)) {
        // A water rock gives way only to a player who comes down on it from the air. Walking on it
        // or rising through it leaves it as it is.
        if (!player->isOnGround && player->fall() > 0) hall.sink();
    } else if (isAttackSign(hall.kind)) {
        // The sign is spent before the attack starts, so that standing in it for several frames
        // sets off one attack.
        hall.state = Hall::State::Gone;
        attackWithSign(*player, hall.kind);
    } else {
        // Prompt kinds are numbered from HallKind::Prompt, and the tutorial stages from
        // TutorialJump must run in the same order. Lesson 1 opens TutorialJump + 1 - 1, which is
        // TutorialJump itself, and lesson 2 the stage after it. Reordering either enum breaks the
        // match.
        const int lesson = static_cast<int>(hall.kind) - static_cast<int>(HallKind::Prompt);
        // If the prompt can't open now, the hall stays idle and is tried again on the next frame
        // of contact.
        if (!openPrompt(static_cast<RunStage>(static_cast<int>(RunStage::TutorialJump) + lesson - 1))) return;
        lessons.tutorialJumpLevel = static_cast<JumpLesson>(lesson);
        hall.state = Hall::State::Gone;
    }
}

} // namespace game
