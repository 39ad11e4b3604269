/*
 * Takes a snapshot of the running game and turns it into what the planner works on: a Ghost that
 * stands where the heroine stands, and a Forecast of what she can meet in the next frames. The
 * Surveyor's constructor first fixes speed, abilities, the number of frames and how far to look.
 * Its survey() then walks the game's element lists and adds a Thing with role, box, value and
 * motion for what matters. Positions are in map space, which is screen position minus the map's
 * offset, so the scroll needs no simulating. The game's own objects are only read.
 */
#include "playtest/autopilot/Survey.h"

#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/rules/LevelTable.h"
#include "game/world/boss/Boss.h"
#include "game/world/effects/DashWave.h"
#include "game/world/hazards/AngelBomb.h"
#include "game/world/hazards/Crab.h"
#include "game/world/hazards/DarkFlame.h"
#include "game/world/hazards/HugeStone.h"
#include "game/world/hazards/Spider.h"
#include "game/world/map/Hall.h"
#include "game/world/map/MyMap.h"
#include "game/world/pickups/Collection.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/pickups/Note.h"
#include "game/world/pickups/PowerUp.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"
#include "game/world/terrain/Dandelion.h"
#include "game/world/terrain/LightBush.h"
#include "game/world/terrain/Platform.h"
#include "game/world/terrain/Shell.h"
#include "playtest/autopilot/Planner.h"

#include <climits>
#include <cmath>
#include <limits>

using namespace game;

namespace playtest {
namespace {

// The planner decides every 4 frames, so this is 33 decisions, and the star horizon below is 75.
constexpr int kHorizonFrames = 132;
/// A star may hang so high that the climb must begin long before.
constexpr int kStarHorizonFrames = 300;
// Dangers are grown by this and several prizes shrunk by it, so that small errors of the forecast
// neither kill her nor make her miss a prize by a hair.
constexpr float kSafetyMargin = 4;
// In screen space. The map's vertical offset is subtracted before it becomes the forecast's
// ceiling.
constexpr float kHighestFeet = 560;

// These values compete with mana in the planner's worth(), where a full reserve of 450 counts 450
// * (0.06 + 0.6) = 297. A star therefore outweighs any thrift, while a small award does not.
constexpr float kStarValue = 3000;
constexpr float kSignValue = 600;
constexpr float kTargetValue = 250; ///< of what the branch task counts
constexpr float kMagnetValue = 200;
constexpr float kSmallAwardValue = 40;
/// A dash spent within this distance of a foe with a star would not have cooled down for it.
constexpr float kDashReserveRange = 2300;

// Note power moves her to a map with offsets of its own. Positions of one map must not be mixed
// with offsets of the other.
const MyMap& currentMap() {
    return GameScene::player->isNotePower ? *GameScene::specialMapUtils : *GameScene::mapUtils;
}

// Box takes left, bottom, right, top in this order, with y growing upwards.
Box boxOf(const Rect& rect) {
    return {rect.left(), rect.bottom(), rect.right(), rect.top()};
}

/// In map space, whether or not the scroll has placed the element yet.
Box boxOf(const Element& element) {
    // The rect lies around the element's present position, so shifting it by base minus position
    // keeps its size and inset. A left edge at 90 with position 100 and base 1500 becomes 1490.
    return boxOf(element.getRect().movedBy(Vec2{element.baseX, element.baseY} - element.getPosition()));
}

Abilities abilitiesOf(const Player& player, const GameScene& scene) {
    const JumpLesson lesson = GameScene::isNewcomerRun() ? scene.jumpLesson() : JumpLesson::All;
    const Rect wave = player.dashWave->getRect();
    // The lesson's number doubles as the count of jumps, capped at two, and flight is a
    // comparison. Both depend on the order of the enum's values.
    return {.jumps = std::min(static_cast<int>(lesson), 2),
            .canFly = lesson >= JumpLesson::Flight,
            .canFlyFromFall = lesson == JumpLesson::All,
            .canDash = lesson == JumpLesson::All,
            .isFlightFree = player.isNotePower,
            .gravity = player.gravity,
            .manaCostRate = player.manaCostRate,
            .manaPerFrame = player.manaRegen / 60 * player.manaCostRate * (player.isMagicPotion ? 2.0f : 1.0f),
            .manaCap = player.manaCap,
            .dashCooldown = player.cooldownRate * PlayerRules::kDashCooldown,
            .dashLength = (1 + Pet::reward[player.playerType][kPetDashBonus]) * PlayerRules::kDashDistance,
            .waveWidth = wave.width,
            .waveHeight = wave.height};
}

class Surveyor {
public:
    explicit Surveyor(const GameScene& scene) {
        // Has to be set before comingStar() and the frame count below, since both divide or
        // multiply by it.
        forecast.speed = player.baseSpeed * (player.isNotePower ? 2.0f : 1.0f);
        forecast.laterSpeed = GameScene::raisedSpeed(player.baseSpeed) * (player.isNotePower ? 2.0f : 1.0f);
        // INT_MAX stands for a change that lies beyond every horizon: no speed-up outside endless
        // runs, and no end to invincibility in a newcomer's run.
        forecast.speedUpFrame = GameScene::isEndless() ? scene.framesToSpeedUp() + 1 : INT_MAX;
        forecast.invincibleFrames = GameScene::isNewcomerRun() ? INT_MAX : player.invincibleFrames;
        forecast.ceiling = kHighestFeet - (player.isNotePower ? map.offsetY : map.offsetYMin);
        forecast.abilities = abilitiesOf(player, scene);

        // Beyond the chunks that are loaded nothing is known, and a lesson's prompt takes over where it stands.
        float endX = map.totalWidth - 2 * PlayerRules::kBodyWidth;
        // Keeps the nearest prompt ahead of her, whatever the order of the list.
        const auto stopAtPrompt = [&](const Hall& hall) {
            if (isPrompt(hall.kind) && hall.baseX > x) endX = std::min(endX, hall.baseX);
        };
        if (GameScene::isNewcomerRun()) forEach(GameScene::hallVector, stopAtPrompt);
        const Collection* star = comingStar();
        if (star) forecast.star = boxOf(*star);
        // With 1000 left to run at speed 10 this gives 100 frames. The lower bound of 1 holds even
        // when the end is already behind her, and the planner divides by this number.
        forecast.frames =
            std::clamp(static_cast<int>((endX - x) / forecast.speed), 1, star ? kStarHorizonFrames : kHorizonFrames);
        // Reckoned with the speed of the last frame, so a speed-up within the horizon is covered.
        // From x 1000, 132 frames at speed 10 reach 1000 + 1320 + 700 = 3020. The extra 700 is
        // more than the planner's dash range of 650.
        farX = x + static_cast<float>(forecast.frames) * forecast.speedAt(forecast.frames) + 700;
    }

    // To be called once, because the forecast is moved out. Ground goes in first: addDangers()
    // searches the things gathered so far for what a flame or bomb will land on.
    Forecast survey() {
        if (player.isNotePower) {
            addGround(GameScene::specialMapTileVector);
            addCoins(GameScene::specialCrystalVector);
            return std::move(forecast);
        }
        addGround(GameScene::tileVector);
        addPlatformsAndSprings();
        addCreatures();
        addDangers();
        // The newcomer must be on her feet when each prompt comes.
        if (!GameScene::isNewcomerRun()) addPrizes();
        if (GameScene::boss) surveyBossShots(forecast);
        return std::move(forecast);
    }

private:
    // Live elements come in any order and are tested one by one, from a little behind her to farX.
    // Staged ones must be sorted by baseX, since the first one beyond farX ends the loop.
    template <class T, class Visit>
    void forEach(const ElementList<T>& list, Visit visit) const {
        for (const T* element : list) {
            if (element->baseX > x - kRunningX && element->baseX < farX) visit(*element);
        }
        for (const T* element : list.staged) {
            if (element->baseX > farX) break;
            visit(*element);
        }
    }

    template <class T>
    void addEach(const ElementList<T>& list, typename T::State state, Role role, float value = 0) {
        forEach(list, [&](const T& element) {
            if (element.state == state) add(role, boxOf(element), value);
        });
    }

    Thing& add(Role role, const Box& box, float value = 0) {
        // Callers fill in track, drift or dashValue through this reference before they add the
        // next thing, so growth of the list cannot leave them with a stale one.
        return forecast.things.emplace_back(Thing{.role = role, .box = box, .value = value});
    }

    /// The frame in which something at this x of the map wakes at the screen's right.
    int wakeFrame(float baseX) const {
        // Something 500 to the right of kEnterX at speed 10 wakes in frame 50. What has already
        // passed kEnterX gives a negative number, which becomes 0.
        return std::max(0, static_cast<int>((baseX + map.offsetX - kEnterX) / forecast.speed));
    }

    // The speed is per frame and relative to the map, so the scroll must not be added to it.
    void drift(Thing& thing, const Element& element, Vec2 speed, int until = INT_MAX) const {
        thing.driftX = speed.x;
        thing.driftY = speed.y;
        thing.driftFrom = wakeFrame(element.baseX);
        thing.driftUntil = until;
    }

    const Collection* comingStar() const {
        // Takes the first match in the list and looks at live stars only. The reach is that of the
        // longer horizon: 300 frames at speed 10 are 3000.
        for (const Collection* star : GameScene::collectionVector) {
            const bool isInReach = star->baseX > x && star->baseX < x + kStarHorizonFrames * forecast.speed;
            if (isInReach && star->state == Collection::State::OnMap && !player.isNotePower) return star;
        }
        return nullptr;
    }

    bool asksFor(BranchMeasure measure) const {
        // The test for endless comes first so that no level is looked up in a run that has none.
        return !GameScene::isEndless() && kLevels[SelectMapScene::levelIndex].branchMeasure == measure;
    }

    void addGround(const TileList& tiles) {
        // Indexed by the tile's type, so the order here must match that enum.
        constexpr Role kRoles[] = {Role::Wall, Role::Ledge, Role::Pit};
        const auto addTile = [&](const MapTile& tile) {
            const Role role = player.isNotePower ? Role::Floor : kRoles[static_cast<int>(tile.type)];
            if (tile.base.x > x - kRunningX) add(role, boxOf(Rect{tile.base, tile.rect.size()}));
        };
        for (const MapTile& tile : tiles) addTile(tile);
        // As in forEach(), the staged tiles must be sorted by x for the break to be right.
        for (const MapTile& tile : tiles.staged) {
            if (tile.base.x > farX) break;
            addTile(tile);
        }
    }

    /// The top of the ground that something falling from there comes down on.
    std::optional<float> groundUnder(const Box& box) const {
        std::optional<float> top;
        for (const Thing& ground : forecast.things) {
            // Compares with the top of the box, not its bottom, so ground that the box already
            // overlaps still counts. For a box from 300 to 360 and ground at 120 and 340, the
            // answer is 340. With nothing beneath it stays empty.
            const bool isBelow =
                ground.box.left <= box.right && ground.box.right >= box.left && ground.box.top <= box.top;
            if (ground.role <= Role::Ledge && isBelow) top = std::max(top.value_or(ground.box.top), ground.box.top);
        }
        return top;
    }

    void addPlatformsAndSprings() {
        forEach(GameScene::platformVector, [&](const Platform& platform) {
            Thing& thing = add(Role::Platform, boxOf(platform));
            // A copy, so that stepping it through the future leaves the real platform alone.
            PlatformMotion motion = platform.motion;
            // One that waits until frame 50 gets start 51: it takes its first step at the end of
            // frame 52, and the track shows it in frame 53.
            const int start = platform.state == Platform::State::Moving ? 0 : wakeFrame(platform.baseX) + 1;
            float y = platform.baseY;
            // The planner finishes the choice it has begun. With 130 frames the last choice starts
            // in frame 129 and runs to 132, so the track must reach past the horizon.
            for (int frame = 0; frame <= forecast.frames + kFramesPerChoice; ++frame) {
                // The scroll places it before it moves, so what she meets in a frame is its height of the frame before.
                thing.track.push_back(thing.box.moved(0, y - platform.baseY));
                if (frame > start) y = motion.step(y);
            }
        });
        forEach(GameScene::shellVector, [&](const Shell& shell) {
            if (shell.state != Shell::State::Idle) return;
            add(shell.type == ShellType::DevilFlower ? Role::Trap : Role::Spring, boxOf(shell));
        });
    }

    template <class T>
    bool hasStarAhead(const ElementList<T>& list) const {
        // Searches by its own distance instead of farX, because a foe worth saving the dash for
        // may stand beyond the horizon.
        const auto hasStar = [this](const T* foe) {
            return foe->awardType == AwardType::Star && foe->state != T::State::Hit && foe->baseX > x &&
                   foe->baseX < x + kDashReserveRange;
        };
        return std::ranges::any_of(list, hasStar) || std::ranges::any_of(list.staged, hasStar);
    }

    void addCreatures() {
        const bool savesDash = hasStarAhead(GameScene::crabVector) || hasStarAhead(GameScene::spiderVector);
        const auto dashValue = [&](AwardType award, float value) {
            // While a foe with a star is ahead, a dash at a plain crab counts -250 instead of 40,
            // so the cooldown is not spent on it.
            return award == AwardType::Star ? kStarValue : savesDash ? -kTargetValue : value;
        };
        forEach(GameScene::spiderVector, [&](const Spider& spider) {
            if (spider.state == Spider::State::Hit) return;
            const float value = asksFor(BranchMeasure::Spiders) ? kTargetValue : kSmallAwardValue / 4;
            add(Role::Foe, boxOf(spider).grown(kSafetyMargin)).dashValue = dashValue(spider.awardType, value);
        });
        forEach(GameScene::crabVector, [&](const Crab& crab) {
            if (crab.state == Crab::State::Hit) return;
            const float value = asksFor(BranchMeasure::Crabs) ? kTargetValue : kSmallAwardValue;
            // A crab with a star has -3000 as its value but 3000 as its dashValue, which steers
            // the plan to strike it with a dash and not in another way.
            Thing& thing = add(Role::Crab, boxOf(crab), crab.awardType == AwardType::Star ? -kStarValue : value);
            thing.dashValue = dashValue(crab.awardType, value);
            // The scroll and the crab's walk close the gap together. With 600 to go, speed 10 and
            // a crab speed of 2, that is 50 frames, and the drift ends at 51.
            const float toStop = (crab.baseX + map.offsetX - crab.stopX()) / (forecast.speed + Crab::kSpeed);
            const int until = crab.state == Crab::State::WalkingIn ? static_cast<int>(toStop) + 1 : INT_MAX;
            if (crab.state != Crab::State::Standing) drift(thing, crab, {-Crab::kSpeed, 0}, until);
        });
    }

    void addDangers() {
        forEach(GameScene::hugeStoneVector, [&](const HugeStone& stone) {
            if (stone.state == HugeStone::State::Smashed) return;
            // Placed where it will land, however high it is now, so the plan avoids the landing
            // place from the start.
            add(Role::Foe, boxOf(stone).moved(0, stone.landY - stone.baseY).grown(kSafetyMargin));
        });
        forEach(GameScene::darkFlameVector, [&](const DarkFlame& flame) {
            const Box box = boxOf(flame);
            // Only a waiting flame has its resting height worked out. One in motion, or one with
            // no ground beneath, stays at its baseY.
            const auto ground = flame.state == DarkFlame::State::Waiting ? groundUnder(box) : std::nullopt;
            const float y = ground ? flame.restingY(*ground + map.offsetY) : flame.baseY;
            add(Role::Danger, box.moved(0, y - flame.baseY).grown(kSafetyMargin));
        });
        forEach(GameScene::angelBombVector, [&](const AngelBomb& bomb) {
            const Box box = boxOf(bomb);
            // The box is lowered until its bottom meets the ground: from 500 to a top of 180 is a
            // move of -320. Without ground the fallback is its own bottom, a move of 0.
            add(Role::Danger, box.moved(0, groundUnder(box).value_or(box.bottom) - box.bottom).grown(kSafetyMargin));
        });
    }

    void addCoins(const ElementList<Crystal>& coins) {
        // A magnet that outlasts the usual horizon makes coins no reason to change course, and
        // leaving them out spares the planner many things.
        if (player.magnetFrames > kHorizonFrames) return;
        const float value = GameScene::gameMode == GameMode::Timed ? 25 : 10;
        forEach(coins, [&](const Crystal& coin) {
            if (coin.state == Crystal::State::Lying) add(Role::Prize, boxOf(coin), value * coin.worth());
        });
    }

    void addPrizes() {
        forEach(GameScene::collectionVector, [&](const Collection& star) {
            const bool isOut = star.state == Collection::State::OnMap || star.state == Collection::State::Thrown;
            // A thrown star is wanted where it comes down, so the rest of the throw is added.
            // Thrown from 400 over 200 with its picture now at 450, it has 150 left.
            const float throwLeft = star.state == Collection::State::Thrown
                                        ? star.getPositionX() + Collection::kThrow.x - star.picturePosition().x
                                        : 0;
            if (isOut && !star.isAlreadyOwned)
                add(Role::Prize, boxOf(star).moved(throwLeft, 0).grown(-kSafetyMargin), kStarValue);
        });
        forEach(GameScene::hallVector, [&](const Hall& sign) {
            if (!isAttackSign(sign.kind) || sign.state != Hall::State::Idle) return;
            drift(add(Role::Prize, boxOf(sign).grown(-kSafetyMargin), kSignValue), sign, {Hall::kSignDrift, 0});
        });
        forEach(GameScene::dandelionVector, [&](const Dandelion& puff) {
            if (puff.state != Dandelion::State::Drifting) return;
            const float value = puff.awardType == AwardType::Star ? kStarValue : 2 * kSmallAwardValue;
            // Shrunk by twice the margin, as its place is less certain while it drifts both ways.
            drift(add(Role::Prize, boxOf(puff).grown(-2 * kSafetyMargin), value), puff, Dandelion::kDrift);
        });
        const bool needsNotes =
            asksFor(BranchMeasure::Notes) || asksFor(BranchMeasure::Cakes) || asksFor(BranchMeasure::NoteScore);
        // Notes count 250 when the branch task depends on them, otherwise 80.
        addEach(GameScene::noteVector, Note::State::Lying, Role::Prize,
                needsNotes ? kTargetValue : 2 * kSmallAwardValue);
        addEach(GameScene::magnetVector, Magnet::State::Lying, Role::Prize, kMagnetValue);
        addEach(GameScene::lightBushVector, LightBush::State::Idle, Role::Prize, kSmallAwardValue);
        addCoins(GameScene::crystalVector);
    }

    // Members are initialised in this order, and x needs both player and map, so the three must
    // not be rearranged.
    const Player& player = *GameScene::player;
    const MyMap& map = currentMap();
    const float x = player.x - map.offsetX;
    // Unlimited until the constructor's last line, so its search for prompts sees every hall that
    // is staged.
    float farX = std::numeric_limits<float>::max();
    Forecast forecast;
};

// Stages without a pose of their own count as running.
Ghost::Pose poseOf(PlayerStage stage) {
    switch (stage) {
    case PlayerStage::Jump: return Ghost::Pose::Jump;
    case PlayerStage::Dash: return Ghost::Pose::Dash;
    case PlayerStage::Land: return Ghost::Pose::Fall;
    default: return Ghost::Pose::Run;
    }
}

/// Worked out from how far the wave has faded.
int dashAgeOf(const DashWave& wave) {
    if (!wave.isMoving()) return Ghost::kDashFrames;
    // Undoes a sine: a share of 0.5 gives asin = pi / 6, so progress 1/3, then 10 frames and an
    // age of 11. A wave at rest gets kDashFrames, which Ghost::isDashing() reads as no dash.
    const float progress = std::asin(wave.fadedShare()) * 2 / kPi;
    return std::min(static_cast<int>(std::lround(progress * 30)) + 1, Ghost::kDashFrames);
}

} // namespace

Ghost surveyPlayer() {
    const Player& player = *GameScene::player;
    const MyMap& map = currentMap();
    const DashWave& wave = *player.dashWave;
    // A cooldown of exactly 0 becomes -1, because the planner offers a dash only below zero.
    // Fields not named here, such as score and used, keep their defaults, so each plan starts with
    // nothing gained.
    return {.x = player.x - map.offsetX,
            .y = player.y - map.offsetY,
            .screenX = player.x,
            .jumpSpeed = player.jumpSpeed,
            .fallSpeed = player.fallSpeed,
            .mana = player.mana,
            .manaShown = player.manaShown,
            .dashCooldown = player.dashCooldown == 0 ? -1 : player.dashCooldown,
            .dashAge = dashAgeOf(wave),
            .waveX = wave.baseX,
            .waveY = wave.baseY,
            .jumpCount = player.jumpCount,
            .pose = poseOf(player.stage),
            .isOnGround = player.isOnGround,
            .isSlowFall = player.isSlowFall,
            .isBlocked = player.isBlocked,
            .passesWalls = player.isAfterTransform};
}

Forecast surveyWorld(const GameScene& scene) {
    // A new Surveyor for each call, since it reads position and offsets once, when it is built.
    return Surveyor(scene).survey();
}

} // namespace playtest
