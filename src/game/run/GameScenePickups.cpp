/*
 * Decides what the player gains or suffers from the things she touches. Each collision method goes
 * through a list for touched elements, changes their state so that they don't count again, and
 * then pays out in score, energy, mana, effects or damage. Score goes through addScore, which
 * keeps the total, the HUD labels and a timed level's clock in step. Obstacles turn on isDashing:
 * a dash earns score and, from chests, a prize, while running into them hurts.
 */
#include "game/run/GameScene.h"

#include "engine/scene/Layer.h"
#include "game/foundation/Globe.h"
#include "game/run/RunTasks.h"
#include "game/run/collisions/Touching.h"
#include "game/run/hud/RunClock.h"
#include "game/run/hud/RunHud.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectId.h"
#include "game/world/hazards/Breakable.h"
#include "game/world/pickups/Collection.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/pickups/Gem.h"
#include "game/world/pickups/Note.h"
#include "game/world/pickups/PowerUp.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"
#include "game/world/player/PlayerRules.h"

// What the player gains by touching things.

namespace game {

namespace {

// The score item doubles up to and including this distance, and beyond it gains count once.
constexpr int kScoreItemDistance = 99999;
constexpr float kNoteEnergy = 20;
constexpr float kItemNoteEnergy = 24;
constexpr float kMagnetSeconds = 8;
constexpr float kGemMana = 50;

// For element types whose State has Lying and Taken. The state changes before the callback runs,
// so the callback may start a fade or another state without having it overwritten.
template <class T, class Take>
void takeTouched(const ElementList<T>& list, Take take) {
    forEachTouched(list, T::State::Lying, [&](T& prize) {
        prize.state = T::State::Taken;
        take(prize);
    });
}

/// A timed level's obstacles break the player's stride.
void slowDown(Player& player) {
    // Both speeds are set: other phases restore speed from baseSpeed, so changing speed alone
    // would not last.
    if (RunWorld::gameMode == GameMode::Timed) player.speed = player.baseSpeed = PlayerRules::kStartSpeed;
}

// Also used for a gem fresh out of a chest, so it sets Taken itself; for a gem that was picked up
// this changes nothing.
void flyToPlayer(Gem& gem) {
    gem.state = Gem::State::Taken;
    gem.runFadeAction(RunWorld::playerX, RunWorld::playerY - 50);
}

} // namespace

// A doubled gain is booked twice rather than multiplied, so a gain of 30 adds 60 to the score and
// shows two labels of 30. The clock likewise gets its own, separate amount twice. Labels drop the
// fraction of a gain.
void GameScene::addScore(float gain, float timeModeGain, bool canDouble) {
    const bool isDoubled = canDouble && player->hasScoreItem && runingDistance <= kScoreItemDistance;
    for (int i = 0; i < (isDoubled ? 2 : 1); ++i) {
        score += gain;
        hud->addScoreLabel(static_cast<int>(gain));
        if (clock) clock->addScore(timeModeGain);
    }
}

// The return statements inside the callback skip one coin, not the rest of the list. The list is a
// parameter because the level's coins and the bonus map's cakes are paid by the same rules.
void GameScene::collisionWithCrystal(const ElementList<Crystal>& coins) {
    forEachTouched(coins, [this](Crystal& coin) {
        // With the magnet on, coins still flying, bouncing or thrown are taken too; not by a player lying dead.
        if (coin.state != Crystal::State::Lying && (stage == RunStage::Dead || !player->isMagnetOn)) return;
        advanceTask(TaskKind::Coins);
        if (player->isNotePower) countForTasks(kBonusCoinCounter);
        coin.state = Crystal::State::Taken;
        coinSoundId = Globe::playEffect("music/sfx_r_getcrystal_1.ogg");

        const float value = coin.worth() * player->coinValue;
        const bool isFlashing = player->playerType == kXiaocheng && player->regenFrames > 0;
        // With a coin value of 10, a running flash and a pet bonus of 0.2, the gain is 2 * 10 *
        // 1.2 = 24. The clock is given the plain 10, without flash or pet.
        const float gain = (isFlashing ? 2 * value : value) * (1 + Pet::reward[player->playerType][kPetCoinBonus]);
        // Cakes are also added up in noteScore, by the gain before the score item doubles it.
        if (coin.type == CrystalType::Cake) noteScore = static_cast<int>(static_cast<float>(noteScore) + gain);
        // Huge coins are kept out of the score item's doubling.
        addScore(gain, value, coin.type != CrystalType::HugeCoin);
        createEffect(EffectId::CoinSparkle, coin.picturePosition().x, coin.picturePosition().y);
        hud->showTask();
    });
}

void GameScene::collisionWithNote() {
    // On the bonus stage the level's notes are still updated but can't be collected.
    if (player->isNotePower) return;
    takeTouched(noteVector, [this](Note&) {
        advanceTask(TaskKind::Notes);
        // After an item revival the note still counts for the task and plays its sound, but adds
        // no energy. Otherwise it gives 20, or 24 with the energy item.
        if (!player->isItemRevived) player->updateEnergy(player->hasEnergyItem ? kItemNoteEnergy : kNoteEnergy);
        hud->blinkEnergyBar();
        Globe::playEffect("music/sfx_r_getnote.ogg");
    });
}

void GameScene::collisionWithCollection() {
    forEachTouched(collectionVector, [this](Collection& star) {
        if (!star.canBeTaken()) return;
        star.take();
        showFirstSighting(Sighting::Star);
    });
}

void GameScene::collisionWithGem() {
    takeTouched(gemVector, [](Gem& gem) {
        // Mana is passed as a negative first argument, where the obstacles pass 0 and give their
        // damage second.
        player->updateInjure(-kGemMana, 0);
        flyToPlayer(gem);
        Globe::playEffect("music/sfx_r_getgem.ogg");
    });
}

void GameScene::collisionWithMagnet() {
    takeTouched(magnetVector, [](Magnet&) {
        // Seconds are turned into frames at 60 per second: a pet bonus of 2 gives (8 + 2) * 60 =
        // 600 frames.
        player->startMagnet(static_cast<int>((kMagnetSeconds + Pet::reward[player->playerType][kPetMagnetBonus]) * 60));
        if (player->wear(player->magnetEffect)) player->magnetEffect->play(0, true);
        Globe::playEffect("music/sfx_r_magnet.ogg");
    });
}

void GameScene::collisionWithSpeedUp() {
    takeTouched(speedUpVector, [](SpeedUp&) {
        // A revived player still uses up the pickup and hears it, but gets no speed.
        if (!player->isTipRevived && !player->isItemRevived) player->isSpeedUp = true;
        Globe::playEffect("music/sfx_r_speedup.ogg");
    });
}

void GameScene::collisionWithTrans() {
    takeTouched(transVector, [](Trans&) {
        // The item is taken and counted for the tasks even when she can't transform.
        if (!player->isItemRevived && !player->isDown()) player->setStage(PlayerStage::Transform);
        countForTasks(kTransformCounter);
        Globe::playEffect("music/sfx_r_transformer_start.ogg");
    });
}

void GameScene::collisionWithPumpkin() {
    forEachTouched(pumpkinVector, Pumpkin::State::Whole, [this](Pumpkin& pumpkin) {
        pumpkin.breakOpen();
        Globe::playEffect("music/sfx_r_broken.ogg");
        if (player->isDashing) {
            const bool isThorns = pumpkin.type == PumpkinType::Thorns;
            // Thorns pay twice as much as a plain pumpkin: at a coin value of 2 that is 200
            // against 100.
            const float gain = (isThorns ? 100.0f : 50.0f) * player->coinValue;
            slowDown(*player);
            addScore(gain, gain);
            countForTasks(isThorns ? kThornsCounter : kPumpkinCounter);
        } else if (!player->isTipRevived) {
            player->updateInjure(0, pumpkin.damage);
        }
    });
}

void GameScene::collisionWithChest() {
    forEachTouched(chestVector, Chest::State::Whole, [this](Chest& chest) {
        chest.breakOpen();
        Globe::playEffect("music/sfx_r_openbox.ogg");
        // The dash is settled first, so a dashing player takes no damage from the chest. The
        // return ends this chest only.
        if (player->isDashing) return dashThroughChest(chest);
        if (player->isTipRevived) return;
        slowDown(*player);
        player->updateInjure(0, chest.damage);
    });
}

// Pays a fixed score and then draws one of three prizes with equal weight in the code: 0 a note, 1
// a gem, 2 a flying coin. They start from the chest's position.
void GameScene::dashThroughChest(const Element& chest) {
    countForTasks(kChestCounter);
    addScore(30 * player->coinValue, 30 * player->coinValue);
    const int prize = Globe::getRandom(3);
    if (prize == 0) {
        player->updateEnergy(kNoteEnergy);
        Note* note = noteVector.add(make<Note>(Globe::getRandom(2), this));
        note->placeOnScreen(chest.getPosition());
        // The energy has been given above, so the note is created as already taken and only fades
        // out. Left lying, it could be collected a second time.
        note->state = Note::State::Taken;
        note->runFadeAction();
    } else if (prize == 1) {
        Gem* gem = gemVector.add(make<Gem>(this));
        gem->placeOnScreen(chest.getPosition());
        flyToPlayer(*gem);
    } else {
        // The coin isn't paid here but by collisionWithCrystal, once it is taken there.
        Crystal::drop(CrystalType::Flying, this, chest.getPosition())->state = Crystal::State::TakingOff;
    }
}

} // namespace game
