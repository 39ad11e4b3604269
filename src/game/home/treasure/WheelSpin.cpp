/*
 * Plays one spin as a chain of phases, advanced by one step() per frame. A start method sets the
 * target and the first countdown, the whirl then covers the disc, and beginLastTurn() works out
 * the angle that brings the target up. The disc is never turned back between spins, so top
 * remembers which position the last one left uppermost.
 */
#include "game/home/treasure/WheelSpin.h"

#include "engine/audio/Audio.h"
#include "game/home/treasure/WheelFace.h"

namespace game {
namespace {

// The values are passed to play() as animation indices, so their order must match the armature
// file.
enum WhirlAnimation { kAppear, kWhirl, kVanish };

// Until the whirl appears, and while it lasts.
constexpr int kRunUpFrames = 50;
constexpr int kPauseFrames = 20;
constexpr int kWhirlFrames = 120;

} // namespace

WheelSpin::WheelSpin(Node* panel, Node* disc)
    : disc(disc),
      whirl(addArmature(panel, "treasureScene/elements/an_dazhuangpan.ExportJson",
                        {.at = {335, 360}, .z = 4, .anchor = anchor::kCentre, .scale = 2, .visible = false})) {}

void WheelSpin::start(int prizePosition) {
    startWithoutRunUp(prizePosition);
    // Must follow startWithoutRunUp(), which sets the shorter pause.
    framesLeft = kRunUpFrames;
    // Two whole turns leave the disc at the angle it had, so top stays valid.
    disc->runAction(easeSineIn(rotateBy(1, 720)));
    Globe::playEffect("music/sfx_ui_roulette_start.ogg");
}

void WheelSpin::startWithoutRunUp(int prizePosition) {
    target = prizePosition;
    phase = Phase::RunUp;
    framesLeft = kPauseFrames;
}

bool WheelSpin::step() {
    switch (phase) {
    case Phase::RunUp:
        if (--framesLeft > 0) break;
        whirl->setVisible(true);
        whirl->play(kAppear, false);
        phase = Phase::WhirlAppears;
        break;
    case Phase::WhirlAppears:
        // The run-up may outlast its 50 frames on a fast display; waiting keeps it from adding to
        // the last turn. Without a run-up this passes at once.
        if (disc->hasRunningActions()) break;
        // The sound loops, so its handle is kept to stop it when the disc comes to rest.
        ticking = Globe::playEffect("music/sfx_ui_roulette_end.ogg", true);
        framesLeft = kWhirlFrames;
        phase = Phase::Whirling;
        break;
    case Phase::Whirling:
        if (whirl->isComplete()) whirl->play(kWhirl, true);
        if (--framesLeft == 0) phase = Phase::WhirlEnds;
        break;
    case Phase::WhirlEnds:
        whirl->play(kVanish, false);
        phase = Phase::LastTurn;
        break;
    case Phase::LastTurn: beginLastTurn(); break;
    case Phase::Slowing:
        if (disc->hasRunningActions()) break;
        audio::stopEffect(ticking);
        phase = Phase::Standing;
        return false; // the prize is revealed from the frame on which the wheel stops
    case Phase::Standing: return false;
    }
    return true;
}

void WheelSpin::beginLastTurn() {
    // From 1 to 8: the same prize twice running takes a whole further turn.
    const int steps = top - target + (target < top ? 0 : PrizeWheel::kPositions);
    // From top 6 to target 2 is 4 steps, and from 2 to 6 is 2 - 6 + 8, also 4: both turn 360 + 180
    // = 540 degrees. A repeated prize turns 720.
    disc->runAction(easeSineOut(rotateBy(2, 360 + WheelFace::kDegreesApart * steps)));
    top = target;
    whirl->setVisible(false);
    phase = Phase::Slowing;
}

} // namespace game
