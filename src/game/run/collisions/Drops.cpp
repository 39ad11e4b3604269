/*
 * Creates what comes out of something beaten, by its award and by who dropped it. Coins and
 * magnets from a dandelion go into gameLayer and those from a crab or spider into fgLayer; a star
 * that cannot be given turns into coins.
 */
#include "game/run/collisions/Drops.h"

#include "engine/scene/Layer.h"
#include "game/foundation/Globe.h"
#include "game/world/RunWorld.h"
#include "game/world/pickups/Collection.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/pickups/PowerUp.h"

#include <algorithm>

namespace game {

namespace {

using World = RunWorld;

void dropCoins(Dropper dropper, Vec2 point) {
    switch (dropper) {
    case Dropper::Crab:
        Crystal::drop(static_cast<CrystalType>(Globe::getRandom(3)), World::fgLayer, point)->state =
            Crystal::State::Bouncing;
        break;
    case Dropper::Spider: Crystal::drop(CrystalType::Coin, World::fgLayer, point)->throwTo({500, 0}, 0.5f); break;
    case Dropper::Dandelion: Crystal::dropRing(World::gameLayer, point, {point.x + 200, 0}); break;
    }
}

void dropMagnet(Dropper dropper, Vec2 point) {
    const bool isFromDandelion = dropper == Dropper::Dandelion;
    Magnet* magnet = World::magnetVector.add(make<Magnet>(isFromDandelion ? World::gameLayer : World::fgLayer));
    // From a dandelion the magnet appears 50 higher, and only a crab's magnet starts out bouncing.
    magnet->placeOnScreen(point + Vec2{0, isFromDandelion ? 50 : 0});
    if (dropper == Dropper::Crab) magnet->state = Magnet::State::Bouncing;
}

/// Coins stand in for a star that the player has already, or that the level has no room for.
bool dropStar(Dropper dropper, Vec2 point) {
    if (World::collectionVector.size() >= Collection::kStarsPerLevel) {
        dropCoins(dropper, point);
        return false;
    }
    // Tries the numbers from 0 up and pays coins for each collected one it passes: with star 0
    // collected and star 1 free, coins drop once and star 1 follows.
    for (int index = 0; index < Collection::kStarsPerLevel; ++index) {
        if (Collection::isCollected(index)) {
            dropCoins(dropper, point);
            continue;
        }
        // A star that is still in the map keeps its number, or taking both would count as one.
        const auto hasIndex = [index](const Collection* star) {
            return star->starIndex == index && star->state != Collection::State::OffScreen;
        };
        if (std::ranges::any_of(World::collectionVector, hasIndex)) continue;
        Collection* star = World::collectionVector.add(make<Collection>());
        star->placeOnScreen(point);
        star->setStarIndex(index);
        star->throwOut();
        return true;
    }
    // Reached when each number is either collected or still in the map.
    return false;
}

} // namespace

bool dropAward(Dropper dropper, AwardType award, Vec2 point) {
    if (award == AwardType::Coins) dropCoins(dropper, point);
    if (award == AwardType::Magnet) dropMagnet(dropper, point);
    // dropStar runs only for a star award, so other awards return false.
    return award == AwardType::Star && dropStar(dropper, point);
}

void dropStompAward(AwardType award, Vec2 point) {
    // Here an award of Nothing yields a magnet, while Magnet and Star yield nothing.
    if (award == AwardType::Nothing) dropMagnet(Dropper::Crab, point);
    if (award == AwardType::Coins) dropCoins(Dropper::Crab, point);
}

} // namespace game
