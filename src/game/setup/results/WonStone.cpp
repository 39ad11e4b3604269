/*
 * Moves a won stone through its entrance and its flights, each a single queued sequence with the
 * sounds placed between the motions. The stone starts at scale 0 and stays unseen until `dropIn`
 * or `bounceAfter` brings it to `restScale`. A flight turns the spark on and leaves it on, so the
 * caller has to call `hideSpark` after landing.
 */
#include "game/setup/results/WonStone.h"

#include "engine/scene/Build.h"
#include "game/setup/Dial.h"
#include "game/setup/results/ResultParts.h"
#include "game/widgets/Motions.h"

namespace game {
namespace {

// Whole turns, so the stone ends at the angle it started from.
constexpr float kTwoTurns = 720;
constexpr float kFlightSeconds = 0.5f;

} // namespace

WonStone::WonStone(float restScale) : restScale(restScale) {
    place({.scale = 0, .cascade = true});
    addSprite(this, kStonePicture);
    spark = addSpark(this, {}, 2);
    hideSpark();
}

void WonStone::dropIn() {
    // With a `restScale` of 2.3 the stone shrinks from 10 to 2.3, swells to 3 and settles at 2.3.
    place({.scale = 10, .opacity = 0});
    runAction(sequence(easeSineIn(spawn(rotateBy(0.7f, kTwoTurns), fadeIn(0.7f), scaleTo(0.7f, restScale))),
                       scaleTo(0.3f, 3), scaleTo(0.1f, restScale), cue(ResultSound::StoneAppears)));
}

void WonStone::bounceAfter(float seconds) {
    // The closing delay keeps the node's actions running for half a second after the sound, for
    // anyone waiting on them.
    runAction(
        sequence(delay(seconds), popIn(restScale + 0.3f, restScale), cue(ResultSound::StoneAppears), delay(0.5f)));
}

void WonStone::flyToCentre(Vec2 centre) {
    spark->setVisible(true);
    runAction(sequence(cue(ResultSound::StoneFlies),
                       easeSineOut(spawn(rotateBy(kFlightSeconds, kTwoTurns), scaleTo(kFlightSeconds, kBoardScale),
                                         moveTo(kFlightSeconds, centre))),
                       cue(ResultSound::StoneLands)));
}

void WonStone::flyToSlot(Vec2 slot, float afterSeconds) {
    spark->setVisible(true);
    // Has no scaling, so the stone keeps the size it had before the flight.
    runAction(sequence(delay(afterSeconds), cue(ResultSound::StoneFlies),
                       spawn(rotateBy(kFlightSeconds, kTwoTurns), easeSineIn(moveTo(kFlightSeconds, slot))),
                       cue(ResultSound::StoneLands)));
}

} // namespace game
