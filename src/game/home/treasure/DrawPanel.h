#pragma once

#include "game/home/treasure/DrawButtons.h"
#include "game/home/treasure/Marquee.h"
#include "game/home/treasure/OfferList.h"
#include "game/home/treasure/PrizeReveal.h"
#include "game/home/treasure/WheelFace.h"
#include "game/home/treasure/WheelSpin.h"

namespace game {

/// Everything on the treasure draw's panel. Its picture is sized so that positions on it are those of the screen.
class DrawPanel : public Sprite {
public:
    DrawPanel();

    /// Shows a new round: the items but the `veiled` ones, the offer and the latest draws.
    void show(const PrizeWheel& wheel, std::span<const int> veiled);

    WheelFace* const face;
    PrizeReveal* const reveal;
    WheelSpin spin;
    DrawButtons buttons;
    OfferList offers;

private:
    Marquee* marquee;
};

} // namespace game
