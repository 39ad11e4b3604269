#pragma once

#include "game/foundation/MyScene.h"
#include "game/world/RunWorld.h"

#include <memory>
#include <string_view>

namespace engine {
class DrawNode;
class Label;
class Sprite;
} // namespace engine

namespace game {

class Backdrop;
class BonusBackdrop;
class Crystal;
class Element;
class EndlessItemBar;
class EndlessTestLabels;
class Hall;
class LoadingScreen;
class MyArmature;
class Preloader;
class ResumeCountdown;
class RunClock;
class RunHud;
class StoryDialog;
class TutorialPanel;

/// How much of the Up key the newcomer has been taught; a named run has all of it.
enum class JumpLesson { None = 0, Jump = 1, DoubleJump = 2, Flight = 3, Dash = 4, All = 5 };

/// The elements that are explained once, by their entry of `MainScene::tutorial`.
enum class Sighting { Star = 1, Note = 2, Shell = 3, Crab = 4, Spider = 5, DevilFlower = 6, Lightning = 7 };

/// The scene in which a level, the newcomer run or an endless run is played: a state machine over `stage`, stepped
/// sixty times a second. Its body is spread over the GameScene*.cpp files in the order of the groups below.
class GameScene : public MyScene, public RunWorld {
public:
    static Ref<GameScene> create();

    GameScene();
    ~GameScene() override;

    JumpLesson jumpLesson() const { return lessons.tutorialJumpLevel; }
    /// Whether the direction keys belong to the potion bar at the start of an endless run.
    bool isChoosingPotion() const;
    /// Frames until an endless run's speed next rises, and the speed that it then has.
    int framesToSpeedUp() const { return speedUpCountdown; }
    static float raisedSpeed(float speed);

    /// Outlines what collides in a boss fight and the falling stones, for whoever tunes them.
    static void onDraw(DrawNode& canvas);
    /// Spends one of each run item that the player owns. No screen sells them.
    static void initNet();
    /// Set before loading, it gives an endless run its `EndlessTestLabels`. Each new scene clears it.
    static inline bool isEndlessTest = false;

private:
    // GameScene.cpp
    void onEntered() override;
    void onFrame(float seconds) override;
    void catchUp(float seconds);
    void myUpdate();
    template <class Screen>
    void leaveTo(Transition transition = Transition::Fade) {
        unscheduleUpdate();
        stage = RunStage::SceneLeaving;
        showScene<Screen>(transition);
    }

    // GameSceneLoading.cpp
    void updateLoading();
    void loadLevelMap();
    void loadBonusMap();
    void preScroll();
    void finishLoading();

    // GameSceneOpening.cpp
    void updateOpening();
    void closeStory();
    void finishReadyCue();
    void showTipPage(std::string_view picture, RunStage next);

    // GameSceneRunning.cpp
    void updateRunning();
    void collideWithWorld();
    void updateItemRevive();
    void updateOther();
    void raiseEndlessSpeed();
    void shakeWithEarthquake();
    void updateMapMove();

    // GameSceneControl.cpp
    void updatePlayerControl();
    void choosePotion();
    void startTransform();
    void pressUp(JumpLesson lesson);
    void flap(bool isFree);
    void dash();

    // GameSceneElements.cpp
    void updateElements();
    static void updateCrystal();
    void updateNote();
    void updateHall();
    void touchHall(Hall& hall);

    // GameScenePickups.cpp
    void addScore(float gain, float timeModeGain, bool canDouble = true);
    void collisionWithCrystal(const ElementList<Crystal>& coins);
    void collisionWithNote();
    void collisionWithCollection();
    static void collisionWithGem();
    static void collisionWithMagnet();
    static void collisionWithSpeedUp();
    static void collisionWithTrans();
    void collisionWithPumpkin();
    void collisionWithChest();
    void dashThroughChest(const Element& chest);

    // GameSceneNotePower.cpp
    void openNotePowerGate();
    void settleNotePowerGate();
    void initNotePower();
    void updateNotePower();
    static void updateSpecialCrystal();
    void onNotePowerEnd();
    void updatePortal();

    // GameSceneEnding.cpp
    void startDeath();
    void updateDeath();
    void updateMapEnd();
    void reachGoal();
    void updateEnding();
    void showBanner(std::string_view name, RunStage next);
    void failRun();
    void timeOver();

    // GameSceneTutorial.cpp
    void checkPrompts();
    bool openPrompt(RunStage prompt);
    void checkFallingPrompts();
    void showFirstSighting(Sighting sighting);
    void updatePrompt();
    void answerJumpPrompt();
    void closePrompt();
    void updateClosingPage();

    struct Lessons {
        JumpLesson tutorialJumpLevel = JumpLesson::None;
        int tutorialFrameCount = 0;
        int holdUpDelayFrames = 0;
        bool isJumpAgainPending = false;
        bool isHighJumpPending = false;
        bool isHoldUpPending = false;
        bool canQuitTutorial = false;
    };

    static constexpr int kSpeedUpPeriod = 3000;

    /// The run that the statics belong to: a new scene is made before the old one goes.
    static inline const GameScene* current = nullptr;

    std::unique_ptr<LoadingScreen> loadingScreen;
    std::unique_ptr<Preloader> preloader;
    std::unique_ptr<StoryDialog> story;
    std::unique_ptr<Backdrop> backdrop;
    std::unique_ptr<BonusBackdrop> bonusBackdrop;
    std::unique_ptr<RunHud> hud;
    std::unique_ptr<RunClock> clock; ///< timed levels only
    std::unique_ptr<ResumeCountdown> countdown;
    std::unique_ptr<EndlessItemBar> itemBar;
    std::unique_ptr<EndlessTestLabels> testLabels;
    std::unique_ptr<TutorialPanel> tutorialPanel; ///< the newcomer run only
    Ref<MyArmature> banner;                       ///< the opening or closing animation that the stage waits for
    Ref<MyArmature> portal;
    Ref<Sprite> page; ///< a tip page or a first sighting
    Label* memoryLabel = nullptr;

    Lessons lessons;
    int loadingStep = 0;
    double elapsedTime = 0;
    int runStepCount = 0;
    int runFrameCount = 0;
    int readyHoldFrames = 0;
    int speedUpCountdown = kSpeedUpPeriod;
    int endlessReviveOfferCount = 0;
    bool isQuakeShifted = false;
    bool isGateOpening = false;
};

} // namespace game
