/*
 * Runs a countdown that a full score bar tops up. Each tick takes off a fixed slice of time,
 * starts a looping sound when little is left, redraws the label and bar, and then checks the
 * score. A refill silences the sound, empties the score and adds the level's whole period to what
 * remains.
 */
#include "game/run/hud/RunClock.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/run/hud/RunHud.h"

#include <fmt/core.h>

#include <utility>

namespace game {

namespace {

constexpr int kFrameMs = 16;
constexpr int kHurryMs = 3000;
constexpr float kScoreTarget = 800;

} // namespace

int RunClock::timeLimitSeconds(int levelIndex) {
    switch (levelIndex) {
    case 1: return 25;
    case 7: return 12;
    case 8:
    case 13:
    case 16: return 18;
    default: return 15;
    }
}

RunClock::RunClock(Node* layer, int levelIndex)
    : clockMs(timeLimitSeconds(levelIndex) * 1000), layer(layer), periodMs(clockMs) {
    auto* timeModeIcon = addSprite(layer, "gameScene/elements/timeModeIcon.png",
                                   {.at = {1020, 500}, .z = 21, .anchor = anchor::kBottomLeft});
    timeModeClockLabel =
        addLabel(timeModeIcon, fonts::digits(2, {23, 25}), "", {.at = {40, 18}, .anchor = anchor::kBottomLeft});
    timeModeScoreBar = addProgress(timeModeIcon, "gameScene/elements/timeModeScoreBar.png", ProgressTimer::Kind::Bar,
                                   {.at = {23, 0}, .anchor = anchor::kBottomLeft});
    show();
}

bool RunClock::tick() {
    // A last slice of 16 ms or less counts as run out. From 15000 ms, 937 ticks return true and
    // leave 8 ms; the next one sets zero and returns false.
    const bool hasTime = clockMs > kFrameMs;
    clockMs = hasTime ? clockMs - kFrameMs : 0;
    // The flag lets the loop start once; without it every tick below three seconds would add
    // another.
    if (hasTime && clockMs < kHurryMs && !std::exchange(isClockTicking, true))
        clockTickSoundId = Globe::playEffect("music/sfx_r_time.ogg", true);
    show();
    // A full score no longer helps once the time is gone.
    if (hasTime && timeModeScore >= kScoreTarget) refill();
    return hasTime;
}

void RunClock::refill() {
    stopTicking();
    // Points beyond the target are not carried over.
    timeModeScore = 0;
    clockMs += periodMs;
    timeModeClockLabel->runAction(easeSineIn(sequence(scaleTo(0.5f, 2), scaleTo(0.2f, 1))));
    flyNoticeAcross(layer, "shijianhuifu");
}

void RunClock::stopTicking() {
    if (std::exchange(isClockTicking, false)) audio::stopEffect(clockTickSoundId);
}

void RunClock::show() {
    // Seconds and hundredths. The digit sheet has its colon where the character set has an A.
    timeModeClockLabel->setText(fmt::format("{:02}A{:02}", clockMs / 1000, clockMs / 10 % 100));
    // 400 points of 800 fill half the bar.
    timeModeScoreBar->setPercentage(timeModeScore * 100 / kScoreTarget);
}

} // namespace game
