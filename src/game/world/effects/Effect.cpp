/*
 * Builds an effect from its row in a table of looks and decides when it ends. The row says which
 * armature to load, whether the effect joins the layer and scrolls with the map or is left for a
 * wearer, and whether it plays at once. update() then polls the armature and marks a one-shot
 * effect as Gone, while the others stay Live until something else ends them.
 */
#include "game/world/effects/Effect.h"

#include "engine/scene/Build.h"
#include "game/world/Pictures.h"
#include "game/world/WorldConstants.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace game {

namespace {

enum class Home { Map, Wearer };
enum class Start { Waiting, Once, Looping };

struct EffectLook {
    EffectId id;
    std::string_view armature;
    Home home = Home::Wearer;
    Start start = Start::Waiting;
    Vec2 anchor = anchor::kCentre;
    int z = 0;
    float scale = 1;
};

constexpr int kAbovePlayer = kPlayerZ + 1;

// A row that stops after the armature name takes the defaults: the effect is centred, gets no
// parent here and stands still until its user calls play(). Magnet is one of these.
constexpr EffectLook kLooks[] = {
    {EffectId::CoinSparkle, "EAT_TX_02_3", Home::Map, Start::Once, anchor::kBottomLeft, kAbovePlayer},
    {EffectId::DoubleJump, "battle_2duantiao", Home::Map, Start::Once, anchor::kBottomLeft, kAbovePlayer},
    {EffectId::Splash, "sfx_drowning", Home::Map, Start::Once, anchor::kBottomLeft, 2},
    {EffectId::Spark, "gongjixiaoguo", Home::Map, Start::Once, anchor::kCentre, kAbovePlayer, 1.5f},
    {EffectId::ShotHit, "effect_attackenemy_1", Home::Wearer, Start::Once},
    {EffectId::BeamHit, "effect_attackenemy_2", Home::Wearer, Start::Looping},
    {EffectId::Magnet, "battle_magnet"},
    {EffectId::Transform, "skill_1_mofafeiyue"},
    {EffectId::Dash, "chongjibo1"},
    {EffectId::Wings, "FK_chibang"},
    {EffectId::Invincible, "fuhuo2"},
    {EffectId::Hit, "dajitexiao1"},
    {EffectId::Death, "siwangxiaoguo"},
    {EffectId::Attack, "attack1_baoqi"},
    {EffectId::Fly, "FK"},
    {EffectId::InvinciblePotion, "item_wudiyaoshui"},
    {EffectId::MagicPotion, "item_moliyaoshui"},
};

ParticleSystem* addFollowingParticles(Node* parent, std::string_view file) {
    ParticleSystem* particles = addParticles(parent, file);
    particles->setPositionType(ParticleSystem::PositionType::Relative);
    return particles;
}

} // namespace

Effect::Effect(EffectId id, Node* layer) : Element(layer), id(id) {
    // Revive has no row in the table, so it consists of particles alone and leaves the constructor
    // at the lookup below.
    if (id == EffectId::Revive) {
        particle = addFollowingParticles(this, "gameScene/effects/fuhuolizi.plist");
        standsInMap = false;
    }
    const auto* look = std::ranges::find(kLooks, id, &EffectLook::id);
    // Without a row there is no armature, so isComplete() is true from the start. WaveWarning
    // still stays Live, because endsWithAnimation is left false.
    if (look == std::end(kLooks)) return;

    armature = addEffectArmature(this, look->armature, {.anchor = look->anchor, .scale = look->scale});
    standsInMap = look->home == Home::Map;
    endsWithAnimation = look->start == Start::Once;
    if (standsInMap) layer->addChild(this, {.z = look->z});
    if (look->start != Start::Waiting) play(0, look->start == Start::Looping);
    if (id == EffectId::Transform) {
        particle = addFollowingParticles(armature, "gameScene/effects/skill_1_mofafeiyue_1.plist");
        particle->setDuration(ParticleSystem::kEndless);
    }
}

void Effect::update() {
    if (endsWithAnimation && isComplete()) state = State::Gone;
    // Attack leaves its parent when its animation is over but stays Live, unlike a one-shot
    // effect.
    if (id == EffectId::Attack && isComplete()) removeFromParent();
}

void Effect::followMap(Vec2 offset) {
    if (standsInMap) Element::followMap(offset);
}

void Effect::play(int animation, bool loop) {
    if (armature) armature->play(animation, loop);
}

void Effect::removeParticle() {
    // The pointer is cleared as the node is removed, so a second call finds no particles and only
    // sets the state again.
    if (particle) std::exchange(particle, nullptr)->removeFromParent();
    state = State::Gone;
}

bool Effect::isComplete() const {
    return !armature || armature->isComplete();
}

} // namespace game
