/*
 * Plays a summoning in steps that the owner drives by polling. It waits for isReady, calls
 * takeOff, waits for hasLanded, calls frolic, and ends with sendTo and hasArrived. The carrier
 * flies the long path while the pet inside it does the small movements, so the two never disturb
 * each other. Both landing and arrival are read as "no running actions", which is also true before
 * the movement starts, so they mean something only after the matching call.
 */
#include "game/progression/views/PetFlight.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Build.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int kDimOpacity = 200;
constexpr float kFadeSeconds = 0.2f;

constexpr int kBehindSummoner = 22;
constexpr int kSummonerZ = 23;
constexpr int kBeforeSummoner = 25;

void jumpAndSwingSprite(Node* sprite, float seconds, float degrees) {
    // Each hop and tilt returns to where it began, so the loop does not drift. At 0.2 seconds a
    // step, a round lasts 8 * 0.2 = 1.6 seconds.
    const auto hop = [=] { return sequence(moveBy(seconds, {0, 10}), moveBy(seconds, {0, -10})); };
    const auto tilt = [=](float angle) { return sequence(rotateBy(seconds, angle), rotateBy(seconds, -angle)); };
    sprite->runAction(loop(hop(), tilt(degrees), hop(), tilt(-degrees)));
}

} // namespace

PetFlight::PetFlight(int character)
    : dimming(addColorLayer(this, kBlack, {.opacity = 0})),
      keyHint(addSprite(dimming, "globe/bottomTip.png",
                        {.at = {1060, 12}, .anchor = anchor::kBottomLeft, .visible = false})),
      summoner(addSprite(this, "talentScene/ui/zhaohuanqi.png", {.at = {576, 360}, .z = kSummonerZ, .opacity = 0})),
      carrier(addNode(this, {.at = {638, 267}, .z = kBeforeSummoner, .scale = 0})),
      trail(addParticles(carrier, "talentScene/ui/jllz.plist")),
      pet(addSprite(carrier, fmt::format("talentScene/icon/successpet{}.png", character), {.z = 1})) {
    dimming->runAction(fadeTo(kFadeSeconds, kDimOpacity));
    summoner->runAction(fadeIn(kFadeSeconds));
}

bool PetFlight::isReady() const {
    // The fade has to end on exactly this value, so both use the same constant.
    return dimming->getOpacity() == kDimOpacity;
}

void PetFlight::takeOff() {
    const auto passAt = [this](int z) { return call([this, z] { carrier->setZOrder(z); }); };
    keyHint->setVisible(true);
    carrier->runAction(scaleTo(0.75f, 1));
    // The five curves last 0.1 + 0.2 + 0.2 + 0.15 + 0.1 = 0.75 seconds, as long as the growth
    // above. The carrier drops below the staff's z for the second and third curves and comes back
    // above it for the rest.
    carrier->runAction(sequence(bezierTo(0.1f, {880, 295}, {870, 410}, {793, 440}), passAt(kBehindSummoner),
                                bezierTo(0.2f, {589, 513}, {514, 540}, {310, 552}),
                                bezierTo(0.2f, {135, 600}, {150, 505}, {207, 471}), passAt(kBeforeSummoner),
                                bezierTo(0.15f, {396, 348}, {445, 316}, {557, 280}),
                                bezierTo(0.1f, {722, 285}, {718, 335}, {684, 422})));
}

void PetFlight::frolic() {
    trail->setVisible(false);
    jumpAndSwingSprite(pet, 0.2f, 8);
}

void PetFlight::sendTo(Vec2 destination) {
    dimming->setVisible(false);
    summoner->runAction(fadeOut(kFadeSeconds));
    // The frolic loops for ever, so without this hasArrived would never become true.
    pet->stopAllActions();
    // The pet's position is relative to its carrier, so the screen point becomes an offset: {784,
    // 537} is a move by {100, 100}.
    pet->runAction(spawn(moveBy(0.3f, destination - Vec2{684, 437}), scaleTo(0.3f, 0.5f)));
}

} // namespace game
