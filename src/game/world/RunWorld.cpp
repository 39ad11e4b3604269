/*
 * Defines the storage behind the run's shared, static world: the player, the boss, the two maps,
 * the layers and one list per kind of element. Because all of it is static, an element can reach
 * any other without being handed a pointer, and there is room for one run at a time. levelLists()
 * gathers the lists that belong to the level map so that they can be handled in one loop, and
 * clearWorld() uses it to empty them. The functions use the player, maps and layers without null
 * checks, apart from clearWorld(), which accepts a missing baseLayer.
 */
#include "game/world/RunWorld.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Layer.h"
#include "game/world/boss/Boss.h"
#include "game/world/boss/Bullet.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/Footprint.h"
#include "game/world/hazards/Angel.h"
#include "game/world/hazards/AngelBomb.h"
#include "game/world/hazards/AngelChest.h"
#include "game/world/hazards/Bat.h"
#include "game/world/hazards/Breakable.h"
#include "game/world/hazards/Crab.h"
#include "game/world/hazards/DarkFlame.h"
#include "game/world/hazards/HugeStone.h"
#include "game/world/hazards/Lightning.h"
#include "game/world/hazards/MagicWave.h"
#include "game/world/hazards/Spider.h"
#include "game/world/map/Hall.h"
#include "game/world/map/MapTile.h"
#include "game/world/map/MyMap.h"
#include "game/world/pickups/Collection.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/pickups/Gem.h"
#include "game/world/pickups/Note.h"
#include "game/world/pickups/PowerUp.h"
#include "game/world/player/Player.h"
#include "game/world/terrain/Ballon.h"
#include "game/world/terrain/CrashRoad.h"
#include "game/world/terrain/Dandelion.h"
#include "game/world/terrain/LightBush.h"
#include "game/world/terrain/LightBushBall.h"
#include "game/world/terrain/Petal.h"
#include "game/world/terrain/PetalModule.h"
#include "game/world/terrain/Platform.h"
#include "game/world/terrain/Qian.h"
#include "game/world/terrain/RainDrop.h"
#include "game/world/terrain/Road.h"
#include "game/world/terrain/Shell.h"
#include "game/world/terrain/StoneBridge.h"

#include <utility>

namespace game {

Ref<Player> RunWorld::player;
// May be null during a run, so code that also runs in ordinary levels has to test it first, as the
// aiming code in Bullet.cpp does.
Ref<Boss> RunWorld::boss;
// The header only forward-declares MyMap. A unique_ptr needs the complete type wherever it
// destroys its object, which is why MyMap.h is included here.
std::unique_ptr<MyMap> RunWorld::mapUtils;
std::unique_ptr<MyMap> RunWorld::specialMapUtils;

Ref<Layer> RunWorld::baseLayer;
Ref<Layer> RunWorld::gameLayer;
Ref<Layer> RunWorld::fgLayer;
Ref<Layer> RunWorld::uiLayer;
Ref<Layer> RunWorld::notePowerLayer;
Ref<ColorLayer> RunWorld::blackLayerColor;
Ref<ColorLayer> RunWorld::whiteLayerColor;
// Boss::finishDying() runs a fade on this layer unchecked, so a boss level needs it in place
// before the boss can die.
Ref<ColorLayer> RunWorld::bossWinLayerColor;
Ref<ColorLayer> RunWorld::nearLayerColor;
Ref<ColorLayer> RunWorld::distanceLayerColor;

TileList RunWorld::tileVector;
// This list and the three after it stay out of levelLists(), so clearWorld() empties them by name.
TileList RunWorld::specialMapTileVector;
ElementList<Crystal> RunWorld::specialCrystalVector;
ElementList<Effect> RunWorld::effectVector;
ElementList<Bullet> RunWorld::bulletVector;

ElementList<Crystal> RunWorld::crystalVector;
ElementList<Note> RunWorld::noteVector;
ElementList<Collection> RunWorld::collectionVector;
ElementList<Magnet> RunWorld::magnetVector;
ElementList<Hall> RunWorld::hallVector;
ElementList<Footprint> RunWorld::footprintVector;
ElementList<Crab> RunWorld::crabVector;
ElementList<Spider> RunWorld::spiderVector;
ElementList<Angel> RunWorld::angelVector;
ElementList<AngelBomb> RunWorld::angelBombVector;
ElementList<AngelChest> RunWorld::angelChestVector;
ElementList<DarkFlame> RunWorld::darkFlameVector;
ElementList<HugeStone> RunWorld::hugeStoneVector;
ElementList<Lightning> RunWorld::lightningVector;
ElementList<Platform> RunWorld::platformVector;
ElementList<CrashRoad> RunWorld::crashRoadVector;
ElementList<StoneBridge> RunWorld::stoneBridgeVector;
ElementList<Road> RunWorld::roadVector;
ElementList<Shell> RunWorld::shellVector;
ElementList<LightBush> RunWorld::lightBushVector;
ElementList<LightBushBall> RunWorld::lightBushBallVector;
ElementList<Petal> RunWorld::petalVector;
ElementList<PetalModule> RunWorld::petalModuleVector;
ElementList<Dandelion> RunWorld::dandelionVector;
ElementList<Ballon> RunWorld::ballonVector;
ElementList<Qian> RunWorld::qianVector;
ElementList<Gem> RunWorld::gemVector;
ElementList<Bag> RunWorld::bagVector;
ElementList<SpeedUp> RunWorld::speedUpVector;
ElementList<Trans> RunWorld::transVector;
ElementList<TimeObje> RunWorld::timeVector;
ElementList<Bat> RunWorld::batVector;
ElementList<Chest> RunWorld::chestVector;
ElementList<Pumpkin> RunWorld::pumpkinVector;
ElementList<MagicWave> RunWorld::magicWaveVector;
ElementList<RainDrop> RunWorld::rainDropVector;

// The array is static, so the returned span stays valid after the call, and it holds pointers, so
// callers work on the real lists. A new list of level elements has to be entered here as well as
// defined above, or clearWorld() will leave its elements behind.
std::span<AnyElementList* const> RunWorld::levelLists() {
    static AnyElementList* const lists[] = {
        &tileVector,      &crystalVector,       &noteVector,        &collectionVector,  &magnetVector,
        &hallVector,      &footprintVector,     &crabVector,        &spiderVector,      &angelVector,
        &angelBombVector, &angelChestVector,    &darkFlameVector,   &hugeStoneVector,   &lightningVector,
        &platformVector,  &crashRoadVector,     &stoneBridgeVector, &roadVector,        &shellVector,
        &lightBushVector, &lightBushBallVector, &petalVector,       &petalModuleVector, &dandelionVector,
        &ballonVector,    &qianVector,          &gemVector,         &bagVector,         &speedUpVector,
        &transVector,     &timeVector,          &batVector,         &chestVector,       &pumpkinVector,
        &magicWaveVector, &rainDropVector};
    return lists;
}

// The effect is given two positions: its place in the map, which is the screen point less the
// map's offset, and its place on the screen for now. With an offset of (-2000, 0), the screen
// point (500, 300) becomes (2500, 300) in the map. The bonus stage's map is used while the player
// has isNotePower set, so the player and that map must exist. effectVector keeps the effect, and
// the caller gets a plain pointer.
Effect* RunWorld::createEffect(EffectId id, float x, float y) {
    const MyMap& map = player->isNotePower ? *specialMapUtils : *mapUtils;
    Effect* effect = effectVector.add(make<Effect>(id, gameLayer));
    effect->placeInMap(Vec2{x, y} - map.offset());
    effect->setPosition(x, y);
    return effect;
}

void RunWorld::stopEarthquake() {
    // exchange() clears the flag and returns its old value, so a repeated call does not stop the
    // sound again. The layers below are reset in either case.
    if (std::exchange(isRoadCrash, false)) audio::stopEffect(Hall::earthquakeSoundId);
    gameLayer->setPosition(0, 0);
    fgLayer->setPosition(0, 0);
}

// May be called when no run has been set up, or twice in a row, since baseLayer is tested and the
// rest is clearing and setting to null. stopEarthquake() has to come before it, because that needs
// gameLayer and fgLayer.
void RunWorld::clearWorld() {
    if (baseLayer) baseLayer->removeFromParent(); // its animations call back into what goes here
    for (AnyElementList* list : levelLists()) list->clear();
    specialMapTileVector.clear();
    specialCrystalVector.clear();
    effectVector.clear();
    bulletVector.clear();
    // The player and boss go after the lists because elements reach for them unchecked; a Ray's
    // Bullet::discard(), for one, calls the boss.
    player = nullptr;
    boss = nullptr;
    mapUtils = nullptr;
    specialMapUtils = nullptr;
    baseLayer = gameLayer = fgLayer = uiLayer = notePowerLayer = nullptr;
    blackLayerColor = whiteLayerColor = bossWinLayerColor = nearLayerColor = distanceLayerColor = nullptr;
}

} // namespace game
