/*
 * Gives the angel's loads their shared fall; what happens after landing is left to the derived
 * classes, which call fall() from their own update().
 */
#include "game/world/hazards/AngelLoad.h"

#include "game/foundation/MyArmature.h"
#include "game/world/RunWorld.h"
#include "game/world/map/MapTile.h"
#include "game/world/map/MyMap.h"

namespace game {

namespace {

constexpr float kFallSpeed = 10;
/// Where one that found no ground is given up.
constexpr float kLostX = -1400;

} // namespace

AngelLoad::AngelLoad(Node* layer, std::string_view armatureName, Size trim)
    : Element(layer), armature(setArmature(armatureName, trim)) {
    armature->play(0, true);
    layer->addChild(this);
}

void AngelLoad::fall() {
    if (isMapHeld()) return;
    baseY -= kFallSpeed;
    if (screenX() < kLostX) state = State::Gone;
    RunWorld::tileVector.forEachTouching(getRect(), [this](const MapTile& tile) {
        // Deadly tiles do not count as ground, so the load drops on through them.
        if (tile.isDeadly()) return;
        state = State::Lying;
        // The tile's top is a height on the screen, so the map's offset is taken off: a top of 300
        // with an offset of 40 gives a baseY of 260.
        baseY = tile.rect.top() - RunWorld::mapUtils->offsetY;
        armature->play(1, false);
    });
}

} // namespace game
