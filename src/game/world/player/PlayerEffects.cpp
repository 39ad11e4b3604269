/*
 * Creates the heroine's lasting effects once and takes groups of them off her skeleton; the Refs
 * keep a detached effect alive for its next use, and initPlayerEffect must run before either
 * detach method, since both go through those Refs.
 */
#include "game/world/player/PlayerEffects.h"

#include "game/world/RunWorld.h"
#include "game/world/effects/Effect.h"

namespace game {

void PlayerEffects::initPlayerEffect() {
    dashEffect = RunWorld::createEffect(EffectId::Dash);
    magnetEffect = RunWorld::createEffect(EffectId::Magnet);
    wingEffect = RunWorld::createEffect(EffectId::Wings);
    flyEffect = RunWorld::createEffect(EffectId::Fly);
    transformEffect = RunWorld::createEffect(EffectId::Transform);
    attackEffect = RunWorld::createEffect(EffectId::Attack);
    hitEffect = RunWorld::createEffect(EffectId::Hit);
    deathEffect = RunWorld::createEffect(EffectId::Death);
    invincibleEffect = RunWorld::createEffect(EffectId::Invincible);
    reviveEffect = RunWorld::createEffect(EffectId::Revive);
    invinciblePotionEffect = RunWorld::createEffect(EffectId::InvinciblePotion);
    magicPotionEffect = RunWorld::createEffect(EffectId::MagicPotion);
}

// The potion effects are left out because a knock-out keeps them on until enterDeath; the hit and
// death effects go on after this call.
void PlayerEffects::detachPowerEffects() const {
    for (Effect* effect : {dashEffect, magnetEffect, wingEffect, flyEffect, transformEffect, attackEffect,
                           invincibleEffect, reviveEffect}) {
        effect->removeFromParent();
    }
}

void PlayerEffects::detachKnockoutEffects() const {
    hitEffect->removeFromParent();
    deathEffect->removeFromParent();
}

} // namespace game
