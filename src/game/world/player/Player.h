#pragma once

#include "engine/scene/Node.h"
#include "game/world/player/PlayerEffects.h"
#include "game/world/player/PlayerGauges.h"
#include "game/world/player/PlayerMotion.h"
#include "game/world/player/PlayerProfile.h"
#include "game/world/player/PlayerStatus.h"

#include <string_view>

namespace engine {
class Skeleton;
class Sprite;
} // namespace engine

namespace game {

class DashWave;
class Effect;
class MyArmature;
class Pet;

enum class PlayerStage {
    None = 0,
    Run = 1,
    Jump = 2,
    Dash = 3,
    Land = 4,
    Dead = 5,
    Transform = 6,
    Revive = 7,
    KnockedOut = 8
};

/// The heroine in a run. What is drawn of her is a skeleton, its reflection and a shadow on the game layer. The run
/// scene steers her and works out her collisions, so her state is public; `setStage` is the only way into a stage.
class Player : public Counted,
               public PlayerProfile,
               public PlayerMotion,
               public PlayerGauges,
               public PlayerStatus,
               public PlayerItems,
               public PlayerEffects {
public:
    /// Where most effects sit on her skeleton.
    static constexpr Vec2 kChest{0, 120};
    static constexpr Vec2 kMagicPotionPlace{-30, 120};

    /// Builds her nodes, and her pet if she has one, and applies her training and her costume.
    Player(int playerType, Node* layer);

    /// The skeleton of the heroine who is about to run, in her costume.
    static Skeleton* addFigure(Node* parent, const Placement& placement = {});

    /// The current character; in the newcomer run, the one who teaches.
    static Heroine shownHeroine();
    /// One of her lines: "start", "c1", "save" or "end".
    static void playVoice(std::string_view line);

    void update();
    void setStage(PlayerStage value);

    void setXY(float newX, float newY);
    Vec2 getXY() const { return {x, y}; }
    const Rect& getRect() const { return rect; }
    void setRect(const Rect& value) { rect = value; }
    /// Scales her figure and her collision rectangle together.
    void setScale(float scale);
    /// 1 faces right, -1 left.
    void setDirection(int direction);
    /// What a magnet pulls towards.
    Vec2 middle() const { return {x, y + rect.height / 2}; }
    void setBodyVisible(bool isVisible);

    /// Dead, on the way there or on the way back.
    bool isDown() const { return stage == PlayerStage::Dead || isFading(); }
    /// Knocked out or being revived: the world stands still meanwhile.
    bool isFading() const { return stage == PlayerStage::KnockedOut || stage == PlayerStage::Revive; }
    bool hasSkill(Skill skill) const { return playerSkillActive[playerType][skill]; }

    void knockOut();
    /// Springs off something as if it were the ground.
    void bounce(float startSpeed);
    void startMagnet(int frames);
    void makeInvincible(int frames);
    /// Puts an effect on her skeleton. False if it was there already.
    bool wear(Effect* effect, Vec2 at = kChest) const;

    /// Spends `cost` mana, or regains it if negative, and lowers the mana cap by `damage`.
    void updateInjure(float cost, float damage);
    /// Moves the shown gauges a step towards the true ones. True while the mana bar moves.
    bool updatePlayerStatuChange();
    /// One frame of the second and third skills.
    void updateSkills();

    const int playerType;
    PlayerStage stage = PlayerStage::None;
    bool isDashing = false;
    bool isOnDevilFlower = false;
    int devilFlowerPressCount = 0;
    float dashCooldown = 0;
    float transformCooldown = 0;
    float cooldownRate = 1;
    float coinValue = 10;
    int transformSoundId = 0;

    Ref<Skeleton> skeleton;
    Ref<DashWave> dashWave;
    Ref<Pet> pet;

private:
    enum class TransformStep { Rising = 0, Flying = 1 };
    enum class ScaleStage { ZoomingIn = 0, ZoomingOut = 1 };

    void loadArmature();
    void applyBonuses();
    void animate(std::string_view first, bool loop, std::string_view next = {}, bool loopNext = true);
    void setPaused(bool isPaused);
    void placeShadow();
    void onFootstepEvent(std::string_view event);

    void enterJump();
    void enterFlight();
    void enterDash();
    void enterLand();
    void updateTimers();
    void catchUp();
    void updateStage();
    void updateLanding();
    void dropWings();

    void enterTransform();
    void updateTransformTime();
    void updateTransform();
    void beginFlight();
    void zoom();
    void aimBeam();
    void endTransform();

    void enterDeath();
    void enterKnockout();
    void updateKnockout();
    void clearStatus();
    void revivePlayer();
    void updateRevive();

    Node* layer;
    Rect rect;
    Ref<Skeleton> reflection; ///< takes the shadow's place over water
    Ref<Sprite> shadow;
    MyArmature* devilFlowerHint = nullptr;
    MyArmature* regenArmature = nullptr;
    bool isReflectionShown = false;

    bool canShowFlyAnim = false;
    bool canPlayAirToLand = false;
    int hurtFlashFrames = 0;
    int knockoutFrames = 0;
    int skillFrameCount = 0;
    int recoverySoundId = 0;

    TransformStep transformStep = TransformStep::Rising;
    float transScale = 1;
    ScaleStage scaleStage = ScaleStage::ZoomingIn;
};

} // namespace game
