/*
 * Moves each bullet in the shared bulletVector and then settles its hits: homing shots hurt the
 * boss, while wolf shots, viper sweeps and rays can knock out the player.
 */
#include "game/run/collisions/BulletCollisions.h"

#include "engine/animation/Skeleton.h"
#include "game/run/RunStage.h"
#include "game/world/RunWorld.h"
#include "game/world/boss/Boss.h"
#include "game/world/boss/Bullet.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectId.h"
#include "game/world/player/Player.h"

namespace game {

namespace {

using World = RunWorld;

constexpr float kShotDamage = 10;

void hitPlayer(Player& player) {
    // Any one of the three states is enough to protect her.
    if (!player.isInvincible && !player.isTransformed && !player.isBossTransform) player.knockOut();
}

void applyHits(Bullet& bullet, Boss& boss, Player& player) {
    // Relies on the order of Bullet::State: the values before Hit are the live ones.
    const bool isLive = bullet.state < Bullet::State::Hit;
    switch (bullet.kind) {
    case BulletKind::HomingShot:
        if (!isLive || !bullet.getRect().intersects(boss.getRect())) break;
        // Ends the live state, so that one shot hurts the boss only once.
        bullet.state = Bullet::State::Hit;
        boss.wear(World::createEffect(EffectId::ShotHit));
        boss.hurt(kShotDamage);
        break;
    case BulletKind::WolfShot:
    case BulletKind::ViperSweep:
        if (!bullet.getRect().intersects(player.getRect())) break;
        if (isLive) bullet.state = Bullet::State::Hit;
        hitPlayer(player);
        break;
    case BulletKind::Ray:
        for (const Rect& marker : bullet.markers) {
            // Markers are kept relative to the bullet and must be moved to its position before the
            // test.
            if (marker.movedBy(bullet.getPosition()).intersects(player.getRect())) hitPlayer(player);
        }
        break;
    case BulletKind::Beam: break; // it hurts through the player's transform
    }
}

} // namespace

void updateBullet() {
    // Done before the hits, so a tint set during this step can last until the next call.
    if (World::boss) World::boss->skeleton->setColor(kWhite);
    World::bulletVector.step([](Bullet& bullet) {
        // Movement goes on in every stage; only the hits of the boss's bullets are held back.
        bullet.update();
        // Nothing can dodge while the run stands still for a prompt or a countdown.
        const bool canHit = !bullet.isFromBoss() || World::stage == RunStage::Running;
        if (World::boss && canHit) applyHits(bullet, *World::boss, *World::player);
    });
}

} // namespace game
