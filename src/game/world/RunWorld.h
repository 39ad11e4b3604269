#pragma once

#include "game/run/RunState.h"
#include "game/world/ElementList.h"
#include "game/world/effects/EffectId.h"
#include "game/world/map/TileList.h"

#include <memory>
#include <span>

namespace engine {
class ColorLayer;
class Layer;
} // namespace engine

namespace game {

class Angel;
class AngelBomb;
class AngelChest;
class Ballon;
class Bat;
class Boss;
class Bullet;
class Collection;
class Crab;
class CrashRoad;
class Crystal;
class Dandelion;
class DarkFlame;
class Effect;
class Footprint;
class Gem;
class Hall;
class HugeStone;
class LightBush;
class LightBushBall;
class Lightning;
class MagicWave;
class MyMap;
class Note;
class Petal;
class PetalModule;
class Platform;
class Player;
class Qian;
class RainDrop;
class Road;
class Shell;
class Spider;
class StoneBridge;

struct Bag;
struct Chest;
struct Magnet;
struct Pumpkin;
struct SpeedUp;
struct TimeObje;
struct Trans;

/// Everything that is in the run being played. The run scene makes it and steps it; the things in it find each other
/// here.
struct RunWorld : RunState {
    static Ref<Player> player;
    static Ref<Boss> boss; ///< null but in a boss level
    static std::unique_ptr<MyMap> mapUtils;
    static std::unique_ptr<MyMap> specialMapUtils; ///< the bonus stage's

    static Ref<Layer> baseLayer;
    static Ref<Layer> gameLayer;
    static Ref<Layer> fgLayer;
    static Ref<Layer> uiLayer;
    static Ref<Layer> notePowerLayer;
    static Ref<ColorLayer> blackLayerColor;
    static Ref<ColorLayer> whiteLayerColor;
    static Ref<ColorLayer> bossWinLayerColor;
    static Ref<ColorLayer> nearLayerColor;     ///< the lightning of the night storm, null elsewhere
    static Ref<ColorLayer> distanceLayerColor; ///< likewise

    static TileList tileVector;
    static TileList specialMapTileVector;
    static ElementList<Crystal> specialCrystalVector;
    static ElementList<Effect> effectVector;
    static ElementList<Bullet> bulletVector;

    static ElementList<Crystal> crystalVector;
    static ElementList<Note> noteVector;
    static ElementList<Collection> collectionVector;
    static ElementList<Magnet> magnetVector;
    static ElementList<Hall> hallVector;
    static ElementList<Footprint> footprintVector;
    static ElementList<Crab> crabVector;
    static ElementList<Spider> spiderVector;
    static ElementList<Angel> angelVector;
    static ElementList<AngelBomb> angelBombVector;
    static ElementList<AngelChest> angelChestVector;
    static ElementList<DarkFlame> darkFlameVector;
    static ElementList<HugeStone> hugeStoneVector;
    static ElementList<Lightning> lightningVector;
    static ElementList<Platform> platformVector;
    static ElementList<CrashRoad> crashRoadVector;
    static ElementList<StoneBridge> stoneBridgeVector;
    static ElementList<Road> roadVector;
    static ElementList<Shell> shellVector;
    static ElementList<LightBush> lightBushVector;
    static ElementList<LightBushBall> lightBushBallVector;
    static ElementList<Petal> petalVector;
    static ElementList<PetalModule> petalModuleVector;
    static ElementList<Dandelion> dandelionVector;
    static ElementList<Ballon> ballonVector;
    static ElementList<Qian> qianVector;

    /// Kinds that no shipped map places.
    static ElementList<Gem> gemVector;
    static ElementList<Bag> bagVector;
    static ElementList<SpeedUp> speedUpVector;
    static ElementList<Trans> transVector;
    static ElementList<TimeObje> timeVector;
    static ElementList<Bat> batVector;
    static ElementList<Chest> chestVector;
    static ElementList<Pumpkin> pumpkinVector;
    static ElementList<MagicWave> magicWaveVector;
    static ElementList<RainDrop> rainDropVector;

    /// The lists that scroll with the level map.
    static std::span<AnyElementList* const> levelLists();

    /// Makes an effect at a point of the screen, from where it scrolls with the map that the player is in.
    static Effect* createEffect(EffectId id, float x = 0, float y = 0);

    /// Ends the earthquake's rumble and stands the shaken layers still.
    static void stopEarthquake();

    /// Lets go of everything, and forgets the run's passing state. Its results stay.
    static void clearWorld();
};

} // namespace game
