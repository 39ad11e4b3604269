/*
 * Waits for screenX to drop below kEnterX, then throws its petals in a single update and is Gone.
 */
#include "game/world/terrain/PetalModule.h"

#include "game/foundation/Globe.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"
#include "game/world/terrain/Petal.h"

namespace game {

void PetalModule::update() {
    if (screenX() >= kEnterX) return;
    const auto scattered = [this] { return getPosition() + Vec2{0, Globe::getRandom(700) - 300}; };
    const int lastNear = Globe::getRandom(2);
    // The bound is drawn anew before each pass, so the loop ends at the first draw that falls
    // short of i. Petals up to lastNear are near ones: with 1, petals 0 and 1.
    for (int i = 0; i <= Globe::getRandom(3) + 3; ++i) {
        const Vec2 inMap = scattered();
        const Vec2 firstSeen = scattered();
        Petal* petal = RunWorld::petalVector.add(make<Petal>(layer, i <= lastNear));
        petal->placeOnScreen(inMap);
        petal->setPosition(firstSeen);
    }
    state = State::Gone;
}

} // namespace game
