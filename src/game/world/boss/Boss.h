#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

#include <array>

namespace engine {
class Skeleton;
class Sprite;
} // namespace engine

namespace game {

class Effect;
class MyArmature;

enum class BulletKind;

enum class BossType { Wolf = 0, Viper = 1, Harpist = 2 };

/// The enemy of a boss level. It comes out of a portal, hovers at the right of the screen, and every ten seconds
/// charges up and fires.
class Boss final : public Node {
public:
    enum class State { Waiting = 0, Hovering = 1, Charging = 2, Dying = 3, Gone = 4, Appearing = 5, RaysOut = 100 };

    /// From the muzzle, where shots and rays set out.
    static constexpr Vec2 kShotOffset{0, 100};
    static constexpr Vec2 kRayOffset{-105, 155};

    Boss(Node* layer, BossType type);

    void update();
    Rect getRect() const;
    /// The middle of its body on the screen.
    Vec2 muzzle() const;

    /// Takes hit points and flushes red for the frame.
    void hurt(float damage);
    /// Puts a hit effect on its body.
    void wear(Effect* effect);
    /// Goes back to hovering after an attack.
    void endAttack();
    BulletKind bulletKind() const;
    /// Of the harpist's two rays and their warning lines, in degrees above the level.
    std::array<float, 2> rayAngles() const;

    const BossType type;
    State state = State::Waiting;
    float hp;
    bool isDead = false;
    std::array<int, 2> jiXianRand{}; ///< how far each of the harpist's rays is turned from its usual angle
    Skeleton* skeleton;
    MyArmature* chargeEffect;

private:
    void appear();
    void hover();
    void startCharge();
    void fire();
    void hideWarnings();
    void startDying();
    void finishDying();

    Node* layer;
    int attackCountdown;
    int appearCount = 0;
    MyArmature* portal;
    MyArmature* deathEffect;
    std::array<MyArmature*, 2> warningLines{};
    Sprite* hpBar;
};

} // namespace game
