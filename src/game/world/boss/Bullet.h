#pragma once

#include "game/world/Element.h"

#include <vector>

namespace game {

class MyArmature;

enum class BulletKind {
    HomingShot, ///< the player's: waits, fades in and curves to the boss
    Beam,       ///< the player's: joins her to the boss during a boss transform
    WolfShot,   ///< crosses the screen in half a second
    ViperSweep, ///< snakes up and down as it comes
    Ray,        ///< burns along a line for a second
};

/// The weaving of a viper's shot, apart from its node.
struct SweepMotion {
    /// Turns, and returns this frame's move.
    Vec2 step();

    float rotation = 0;
    bool isTurningDown = false;
    bool isFirstTurn = true;
};

/// A projectile of a boss fight. Bullets live on the screen and not in the map.
class Bullet final : public Element {
public:
    enum class State { New = 0, Flying = 1, Hit = 2, Gone = 3 };

    static constexpr int kRayFrames = 60;

    /// Makes a bullet at a point of the screen, among the run's bullets.
    static Bullet* fire(BulletKind kind, Node* layer, Vec2 point);
    /// Where a ray burns, counted from its start.
    static std::vector<Rect> rayMarkers(float angle);

    Bullet(BulletKind kind, Node* layer);

    void update() override;
    /// The harpist stands still until her rays are over, however they end.
    void discard() override;
    Rect getRect() const override { return pictureBox(); }

    bool isFromBoss() const { return kind >= BulletKind::WolfShot; }
    /// Lets the player's beam die away.
    void endBeam();

    const BulletKind kind;
    State state = State::New;
    int delaySteps = 0; ///< fifths of a second that a homing shot waits
    float angle = 0;    ///< of a ray or the beam, in degrees
    SweepMotion sweep;
    std::vector<Rect> markers; ///< of a ray, once it burns
    MyArmature* armature;

private:
    enum class Phase { Opening, Holding, Closing };

    void start();
    void fly();
    void createTrace();
    void aimBeam();
    void burnRay();

    Node* holder;
    Phase phase = Phase::Opening;
    int count = 0;
};

} // namespace game
