/*
 * Swaps two boards in two steps: `replaceBy` sends the old one off, then `bringIn` is polled until
 * it returns true. Polling needs a board that is leaving, so it must not follow the very first
 * `replaceBy`.
 */
#include "game/widgets/BoardSwap.h"

#include "engine/actions/Actions.h"

#include <utility>

namespace game {
namespace {

constexpr Vec2 kSlide{-25, -25};
constexpr float kSlideSeconds = 0.25f;

} // namespace

void BoardSwap::replaceBy(Node* next) {
    leaving = std::exchange(board, next);
    if (!leaving) return;
    leaving->stopAllActions(); // it may still be sliding in
    leaving->runAction(easeOut(spawn(moveBy(kSlideSeconds, kSlide), fadeOut(kSlideSeconds)), 2));
}

bool BoardSwap::bringIn() {
    if (leaving->hasRunningActions()) return false;
    std::exchange(leaving, nullptr)->removeFromParent();
    // Starts the board 25 to the right and above, so that the slide ends at its own place.
    board->setPosition(board->getPosition() - kSlide);
    board->runAction(easeIn(spawn(moveBy(kSlideSeconds, kSlide), fadeIn(kSlideSeconds)), 2));
    return true;
}

} // namespace game
