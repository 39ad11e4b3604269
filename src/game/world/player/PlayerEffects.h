#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/Types.h"
#include "game/world/effects/EffectId.h"

namespace game {

class Effect;

/// The effects that the player keeps for the whole run, and wears on her skeleton while they apply.
struct PlayerEffects {
    Ref<Effect> dashEffect;
    Ref<Effect> magnetEffect;
    Ref<Effect> wingEffect;
    Ref<Effect> flyEffect;
    Ref<Effect> transformEffect;
    Ref<Effect> attackEffect;
    Ref<Effect> hitEffect;
    Ref<Effect> deathEffect;
    Ref<Effect> invincibleEffect;
    Ref<Effect> reviveEffect;
    Ref<Effect> invinciblePotionEffect;
    Ref<Effect> magicPotionEffect;

    void initPlayerEffect();
    /// Takes off all but the potions and the knock-out's own.
    void detachPowerEffects() const;
    void detachKnockoutEffects() const;
};

} // namespace game
