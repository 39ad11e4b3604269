#pragma once

#include "game/foundation/MyScene.h"
#include "game/widgets/BoardSwap.h"
#include "game/widgets/Ring.h"

namespace engine {
class Sprite;
}

namespace game {

class CharacterBoard;
class HeroineFigure;
class MyArmature;
class SelectionMarker;

/// The steps of a heroine's unlock or showcase.
enum class RoleStage : int { Ready = 0, UnlockCountdown = 1, ReadyLabelWait = 2, NotYetLabelWait = 3, WaitVideo = 4 };

/// The character selection. On the way to a run OK starts it; from the main menu OK plays the heroine's showcase.
/// The showcase and the purchase of a locked heroine are in SelectRoleSceneUnlock.cpp.
class SelectRoleScene : public MyScene {
public:
    static inline PerCharacter<bool> playerUnlock{true};
    static inline int continueLoginDay = 0;
    static inline bool isEndVideo = false;
    static inline RoleStage stage = RoleStage::Ready;

    /// The armatures under "dressScene/elements/" that hide a heroine while she changes.
    static constexpr PerCharacter<std::string_view> fileName{"bsz_1yt", "bsz_2rt", "bsz_3xc", "bsz_4dd", "bsz_5wzl"};
    /// List prices in star diamonds.
    static constexpr PerCharacter<int> playerPrice0{0, 300, 500, 500, 500};
    static constexpr int priceOf(int character) { return static_cast<int>(playerPrice0[character] * 0.6f); }

    enum class VideoEvent { Playing, Paused, Stopped, Completed };
    /// Logs what a video player inside the game would report. The shell plays the videos, so nothing calls this.
    static void onVideoEvent(VideoEvent event);

    /// An empty board in the place of the heroine's. No screen uses it at present.
    static Ref<Sprite> getAttributeBg();

    static Ref<SelectRoleScene> create();
    SelectRoleScene();

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    enum class CarouselState { Intro = 0, Browse = 1, LeaveToMenu = 2, TurnRight = 3, TurnLeft = 4, LeaveToRun = 5 };

    /// A heroine's nodes on this screen.
    struct Cast {
        HeroineFigure* figure = nullptr;
        Node* pet = nullptr;        ///< null unless she owns it
        Node* priceBadge = nullptr; ///< null in editions that name no price
    };

    int currentSlot() const { return ring.front(); }
    int displayed() const;
    bool isShownUnlocked(int character) const;

    void addCast(int character);
    void initUIBtn();
    void initUIPriceBg();
    void createBoard(int character);
    void updateRoleResult();

    void startUI();
    bool stepRing();
    void readKeys();
    void turn(CarouselState direction);
    void choose();
    void leave(CarouselState destination);

    void stepStage();
    void startShowcase();
    void buy();
    void startVideo();
    void playCompleteCallback();
    void countDownUnlock();
    void finishUnlock();

    CarouselState state = CarouselState::Intro;
    Ring ring;
    BoardSwap boards;
    CharacterBoard* board = nullptr;
    Node* goalLabel = nullptr;
    Label* readyLabel = nullptr;
    Label* notYetLabel = nullptr;
    SelectionMarker* marker = nullptr;
    PerCharacter<Cast> cast;

    MyArmature* unlockArmature = nullptr;
    int countdown = 0;
    /// The displayed heroine is paid for and saved, but looks locked until her animation reveals her.
    bool isRevealPending = false;
};

} // namespace game
