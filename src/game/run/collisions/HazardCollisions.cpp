/*
 * Tests the player, and for crabs, spiders and huge stones her dash wave too, against the hazard
 * lists of RunWorld and settles what each contact costs or yields. Most handlers follow one path:
 * skip what is already beaten or spent, change the hazard's state, then hurt the player, drop an
 * award or play a sound. That state is what the next pass looks at, so one hazard does not act
 * twice. Crabs need more care, since a dash, a stomp and a head-on run have different outcomes and
 * are tried in that order.
 */
#include "game/run/collisions/HazardCollisions.h"

#include "game/foundation/Globe.h"
#include "game/run/RunTasks.h"
#include "game/run/collisions/Drops.h"
#include "game/run/collisions/Touching.h"
#include "game/world/RunWorld.h"
#include "game/world/effects/DashWave.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectId.h"
#include "game/world/hazards/AngelBomb.h"
#include "game/world/hazards/Bat.h"
#include "game/world/hazards/Crab.h"
#include "game/world/hazards/DarkFlame.h"
#include "game/world/hazards/HugeStone.h"
#include "game/world/hazards/MagicWave.h"
#include "game/world/hazards/Spider.h"
#include "game/world/pickups/PowerUp.h"
#include "game/world/player/Player.h"
#include "game/world/player/PlayerRules.h"
#include "game/world/terrain/Dandelion.h"
#include "game/world/terrain/LightBush.h"

#include <cmath>
#include <utility>

namespace game {

namespace {

using World = RunWorld;

// Either condition is enough, so she still counts as striking while only the wave is moving.
bool isStriking(const Player& player) {
    return player.isDashing || player.dashWave->isMoving();
}

// Being down counts as protection, so a spider or stone that touches her then does not knock her
// out again.
bool isProtected(const Player& player) {
    return player.isDown() || player.isInvincible || isStriking(player);
}

bool isHit(const Element& element, const Player& player) {
    const Rect rect = element.getRect();
    return rect.intersects(player.getRect()) || player.dashWave->hits(rect);
}

void spark(Vec2 point) {
    World::createEffect(EffectId::Spark, point.x, point.y);
}

void dashThroughCrabs(const Player& player) {
    for (Crab* crab : World::crabVector) {
        const Rect rect = crab->getRect();
        if (crab->state == Crab::State::Hit ||
            !(rect.intersects(player.getRect()) || rect.intersects(player.dashWave->getRect())))
            continue;
        advanceTask(TaskKind::Crabs);
        crab->defeat();
        spark(crab->getPosition() + Vec2{30, 50});
        // A true result ends the whole pass: the sound is skipped, and crabs further down the list
        // have to wait for a later call.
        if (dropAward(Dropper::Crab, crab->awardType, crab->getPosition())) return;
        Globe::playEffect("music/sfx_r_crab.ogg");
    }
}

void stompCrabs(Player& player) {
    for (Crab* crab : World::crabVector) {
        if (!stomps(crab->getRect())) continue;
        player.bounce(PlayerRules::kStompSpeed);
        Globe::playEffect("music/sfx_r_crab.ogg");
        // A crab that is already beaten still throws her up, but it yields no second award.
        if (crab->state == Crab::State::Hit) continue;
        crab->defeat();
        dropStompAward(crab->awardType, crab->getPosition());
    }
}

// Takes the crabs that stompCrabs left unbeaten. Her rectangle is moved ahead by one frame's
// speed, so contact is found before she is inside the crab.
void runIntoCrabs(Player& player) {
    const Rect body = player.getRect().movedBy({player.speed, 0});
    // The slack widens with her vertical speed, because a fast fall or jump can carry her past an
    // edge within one frame.
    const float slack = 2 + std::abs(player.fall());
    for (Crab* crab : World::crabVector) {
        const Rect rect = crab->getRect();
        if (crab->state == Crab::State::Hit || !rect.intersects(body) || rect.right() < body.left() + player.speed)
            continue;
        // Y grows upwards. Feet close to the crab's top, or a head close to its bottom, do not
        // count as running into it. With no vertical movement the slack is 2: for a crab top at
        // 100, feet at 99 give 101 and are skipped, while feet at 97 give 99 and go on to the head
        // test.
        if (body.bottom() + slack + World::mapSpeedY > rect.top() ||
            body.top() - slack + World::mapSpeedY < rect.bottom())
            continue;
        advanceTask(TaskKind::Crabs);
        crab->defeat();
        // While she is falling the contact still counts in her favour and pays the stomp award;
        // level or rising, she is knocked out unless invincible.
        if (player.fall() > 0) {
            dropStompAward(crab->awardType, crab->getPosition());
        } else if (!player.isInvincible) {
            player.knockOut();
        }
        Globe::playEffect("music/sfx_r_crab.ogg");
    }
}

template <class T>
void drainOnTouch(const ElementList<T>& list, typename T::State attacking) {
    forEachTouched(list, attacking, [](T& attacker) {
        // Spent is set even when isTipRevived spares her the loss, so the attacker cannot drain
        // her later.
        attacker.state = T::State::Spent;
        if (!World::player->isTipRevived) World::player->updateInjure(0, attacker.damage);
    });
}

} // namespace

void collisionWithCrab() {
    Player& player = *World::player;
    if (isStriking(player)) return dashThroughCrabs(player);
    // Stomps go first: a stomped crab is in the Hit state by the time runIntoCrabs looks, and so
    // cannot also knock her out.
    stompCrabs(player);
    runIntoCrabs(player);
}

void collisionWithSpider() {
    Player& player = *World::player;
    for (Spider* spider : World::spiderVector) {
        if (spider->state == Spider::State::Hit || !isHit(*spider, player)) continue;
        advanceTask(TaskKind::Spiders);
        spider->defeat();
        Globe::playEffect("music/sfx_r_spiderdie.ogg");
        // The spider is beaten either way; protection only decides between a spark and a
        // knock-out.
        isProtected(player) ? spark(spider->getPosition() + Vec2{0, 50}) : player.knockOut();
        if (dropAward(Dropper::Spider, spider->awardType, spider->getPosition())) return;
    }
}

void collisionWithDandelion() {
    for (Dandelion* dandelion : World::dandelionVector) {
        if (dandelion->state != Dandelion::State::Drifting ||
            !dandelion->getRect().intersects(World::player->getRect()))
            continue;
        dandelion->burst();
        Globe::playEffect("music/sfx_r_dandelion.ogg");
        if (dropAward(Dropper::Dandelion, dandelion->awardType, dandelion->getPosition())) return;
    }
}

void collisionWithHugeStone() {
    Player& player = *World::player;
    for (HugeStone* stone : World::hugeStoneVector) {
        // A stone without a parent is not in the scene and is passed over, whatever its state.
        if (!stone->getParent() || stone->state == HugeStone::State::Smashed || !isHit(*stone, player)) continue;
        stone->smash();
        Globe::playEffect("music/sfx_r_stonecrash.ogg");
        if (isProtected(player) || player.stage == PlayerStage::Transform) {
            spark(stone->middle());
        } else if (std::exchange(player.isInvinciblePotion, false)) {
            player.invinciblePotionEffect->play(2, false);
        } else {
            player.knockOut();
        }
    }
}

void collisionWithDarkFlame() {
    Player& player = *World::player;
    // A transform would shake the knock-out off in the next frame anyway, and leave her frozen in it.
    if (player.isInvincible || player.stage == PlayerStage::Transform) return;
    // Neither a dash nor being down is asked about here, unlike with spiders and stones.
    forEachTouched(World::darkFlameVector, DarkFlame::State::Burning, [&](DarkFlame& flame) {
        flame.state = DarkFlame::State::Spent;
        player.knockOut();
    });
}

void collisionWithAngelBomb() {
    forEachTouched(World::angelBombVector, [](AngelBomb& bomb) {
        // Touching a bomb outside its blast does nothing and leaves hasHit alone.
        if (!bomb.isBlasting()) return;
        bomb.hasHit = true;
        World::player->knockOut();
    });
}

void collisionWithLightBush() {
    forEachTouched(World::lightBushVector, LightBush::State::Idle, [](LightBush& bush) {
        Globe::playEffect("music/sfx_r_lightbush.ogg");
        bush.touch();
    });
}

void collisionWithBat() {
    drainOnTouch(World::batVector, Bat::State::Attacking);
}

void collisionWithMagicWave() {
    drainOnTouch(World::magicWaveVector, MagicWave::State::Running);
}

void collisionWithBag() {
    forEachTouched(World::bagVector, Bag::State::Lying, [](Bag& bag) {
        // The bag is used up even if isTipRevived keeps it from catching her.
        bag.state = Bag::State::Taken;
        if (World::player->isTipRevived) return;
        World::player->isBagged = true;
        Globe::playEffect("music/sfx_r_bag.ogg");
    });
}

} // namespace game
