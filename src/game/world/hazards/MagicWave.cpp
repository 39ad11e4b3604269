/*
 * Lets the wave scroll with the map while it warns, then adds a speed of its own. Warning starts
 * below x 2000 and the run below 1300. The wave holds a reference to a separate warning effect,
 * which it keeps in place and ends when it is itself discarded.
 */
#include "game/world/hazards/MagicWave.h"

#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/world/RunWorld.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectId.h"
#include "game/world/map/MyMap.h"

#include <utility>

namespace game {

namespace {

constexpr float kGoneX = -150;
constexpr float kWarnX = 2000;
constexpr float kStartX = 1300;
constexpr float kWarningX = 1200;
constexpr float kSpeed = 20;

} // namespace

MagicWave::MagicWave(Node* layer) : Element(layer), warning(RunWorld::createEffect(EffectId::WaveWarning)) {
    setArmature("obj_magicwave")->play(0, true);
    layer->addChild(this);
}

void MagicWave::update() {
    if (screenX() < kGoneX) {
        state = State::Gone;
    } else if (state != State::Warning) {
        baseX -= kSpeed;
    } else if (screenX() < kWarnX) {
        warn();
    }
}

void MagicWave::warn() {
    // Taking off the map's offset each update pins the warning to x 1200 of the screen: at an
    // offset of -3000 it goes to 4200 in the map.
    warning->placeInMap({kWarningX - RunWorld::mapUtils->offsetX, baseY});
    warning->play(0, false);
    // The flag is shared, so waves that warn together sound one alert. It is cleared when a wave
    // starts to run, which lets the next warning be heard.
    if (!std::exchange(RunWorld::isShowAlertSoundEffect, true)) Globe::playEffect("music/sfx_r_alert.ogg");
    if (screenX() >= kStartX) return;
    state = State::Running;
    RunWorld::isShowAlertSoundEffect = false;
    Globe::playEffect("music/sfx_r_magicwave.ogg");
}

void MagicWave::discard() {
    // The warning has no animation to end it, so it would stay Live after the wave if it were not
    // marked here.
    warning->state = Effect::State::Gone;
    Element::discard();
}

} // namespace game
