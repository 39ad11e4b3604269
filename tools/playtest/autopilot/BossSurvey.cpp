/*
 * Adds the boss's shots to a forecast as dangers with one box a frame. surveyBossShots takes the
 * bullets already out with start 0, then the shot being charged, whose start is the number of
 * frames the charge still needs. The functions for the kinds of shot work out positions on the
 * screen, and ShotTrack turns them into map space. GameScene::boss must be set.
 */
#include "playtest/autopilot/Survey.h"

#include "game/foundation/MyArmature.h"
#include "game/run/GameScene.h"
#include "game/world/boss/Boss.h"
#include "game/world/boss/Bullet.h"
#include "game/world/map/MyMap.h"

#include <cmath>

using namespace game;

namespace playtest {
namespace {

constexpr float kMargin = 14;
constexpr int kWolfFrames = 30;
/// A ray's whole life, its opening and closing included, and some more.
constexpr int kRayLife = 2 * Bullet::kRayFrames;

/// Collects where one shot is on the screen, frame by frame, as a danger in map space.
class ShotTrack {
public:
    // track refers into the last element of forecast.things, so adding another thing may leave it
    // dangling. Finish with one ShotTrack before making the next.
    explicit ShotTrack(Forecast& forecast)
        : forecast(forecast), track(forecast.things.emplace_back(Thing{Role::Danger}).track) {
        track.resize(forecast.frames + 8);
    }

    void put(int frame, const Rect& rect) {
        if (frame < 0 || frame >= std::ssize(track)) return;
        // The view moves over the map by speed each frame, so a shot that stands still on the
        // screen moves on in the map: at speed 5, frame 10 puts it 50 further right.
        const Rect inMap =
            rect.movedBy(Vec2{forecast.speed * static_cast<float>(frame), 0} - GameScene::mapUtils->offset());
        track[frame] = Box{inMap.left(), inMap.bottom(), inMap.right(), inMap.top()}.grown(kMargin);
    }

private:
    const Forecast& forecast;
    std::vector<std::optional<Box>>& track;
};

Rect centredOn(Vec2 point, Size size) {
    return {point - size.centre(), size};
}

float wolfTravel(int age) {
    // The shot starts slowly and speeds up: at age 15 of 30 it has covered 1 - cos(45 degrees),
    // about 29 percent of the screen's width.
    return kScreenSize.width *
           (1 - std::cos(static_cast<float>(std::clamp(age, 0, kWolfFrames)) / kWolfFrames * kPi / 2));
}

void addWolfShot(Forecast& forecast, Vec2 from, const Bullet& bullet, int start) {
    // The age is found from how far left the armature has already gone, by trying ages until the
    // travel would exceed that distance by more than 1.
    int age = 0;
    while (age < kWolfFrames && wolfTravel(age + 1) <= 1 - bullet.armature->getPositionX()) ++age;
    ShotTrack track(forecast);
    for (int frame = 0; age + frame < kWolfFrames + 3; ++frame) {
        // It is so fast that a frame or two either way must be allowed for.
        Rect rect = centredOn(from - Vec2{wolfTravel(age + frame + 1), 0}, bullet.armature->getContentSize());
        // The box begins at the shot's place for age + frame + 1 and is stretched back to its
        // place four frames earlier.
        rect.width += wolfTravel(age + frame + 1) - wolfTravel(age + frame - 3);
        track.put(start + frame, rect);
    }
}

void addSweep(Forecast& forecast, Vec2 from, const Bullet& bullet, int start) {
    SweepMotion motion = bullet.sweep;
    Vec2 point = from + bullet.armature->getPosition();
    ShotTrack track(forecast);
    // The steps add up in point, so the loop begins with the shot's first move, which comes a
    // frame later for a new bullet.
    for (int frame = start + (bullet.state == Bullet::State::New ? 2 : 1); frame <= forecast.frames; ++frame) {
        point += motion.step();
        track.put(frame,
                  Affine::from(point, motion.rotation, {1, 1}).apply(centredOn({}, bullet.armature->getContentSize())));
    }
}

void addRay(Forecast& forecast, Vec2 from, float angle, int start) {
    for (const Rect& marker : Bullet::rayMarkers(angle)) {
        const Rect rect = marker.movedBy(from);
        if (rect.right() < 0 || rect.left() > 2 * kRunningX) continue;
        ShotTrack track(forecast);
        for (int frame = start; frame < start + kRayLife; ++frame) track.put(frame, rect);
    }
}

void addShot(Forecast& forecast, Vec2 from, const Bullet& bullet, int start) {
    if (bullet.kind == BulletKind::WolfShot) addWolfShot(forecast, from, bullet, start);
    if (bullet.kind == BulletKind::ViperSweep) addSweep(forecast, from, bullet, start);
}

} // namespace

void surveyBossShots(Forecast& forecast) {
    for (const Bullet* bullet : GameScene::bulletVector) {
        addShot(forecast, bullet->getPosition(), *bullet, 0);
        if (bullet->kind == BulletKind::Ray) addRay(forecast, bullet->getPosition(), bullet->angle, 0);
    }

    const Boss& boss = *GameScene::boss;
    if (boss.state != Boss::State::Charging) return;
    // An effect of 20 frames that stands at index 12 leaves 8 to wait.
    const int start = boss.chargeEffect->getFrameCount() - boss.chargeEffect->getFrameIndex();
    if (boss.bulletKind() == BulletKind::Ray) {
        for (float angle : boss.rayAngles()) addRay(forecast, boss.muzzle() + Boss::kRayOffset, angle, start);
    } else {
        // This bullet is made just to be read for its size and motion.
        addShot(forecast, boss.muzzle() + Boss::kShotOffset, *make<Bullet>(boss.bulletKind(), nullptr), start);
    }
}

} // namespace playtest
