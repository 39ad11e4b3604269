#pragma once

#include "game/foundation/MyScene.h"
#include "game/home/rules/MainEntry.h"
#include "game/widgets/NewcomerPointer.h"
#include "game/widgets/Ring.h"

namespace game {

class SelectionMarker;

/// The main menu: a ring of entries that leads to every other screen. Its first visit fetches the whole saved game.
/// It asks a newcomer for a nickname, and turns the ring for her until she has found her way.
class MainScene : public MyScene {
public:
    /// For every ring: the angle its slots span and that of the front slot, in radians, and the frames of one turn.
    static constexpr float roundFrame = 6.2f;
    static constexpr float roundStartFrame = 3.15f;
    static constexpr float roundMoveSpeed = 10;
    /// Switches for the floating notes, the starlight and the stave.
    static constexpr std::array<bool, 3> testDemo{true, true, true};

    /// The lessons that a newcomer has still to see; the last is `m_bIsNewHand` as it is saved.
    static inline std::array<bool, 9> tutorial = filledWith<9>(true);
    static inline bool m_bIsNewHand = false;
    /// Endless mode is open.
    static inline bool isRushFree = false;
    /// The character selection leads on to a run, not back to this menu.
    static inline bool selectLevelInGame = false;
    static inline bool isMain = true;
    /// Whether the task and the daily run have an award waiting; the answers set these and the badges follow them.
    static inline std::array<bool, 2> hasCompleteTip{};

    /// Asks the server for the tasks, the currencies, and what the characters and the levels have come to.
    static void requestProgress();
    /// Uploading `tutorial` is the caller's.
    static void endGuidance() { m_bIsNewHand = tutorial.front() = tutorial.back() = false; }

    static Ref<MainScene> create();
    MainScene();
    ~MainScene() override;

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    enum class Stage { Connecting = -1, Arriving = 0, Browsing = 1, Leaving = 2, LeavingToTitle = 3, LockMessage = 4 };

    void buildRing();
    void shadermask();
    void updateShaderMask();
    void showProfile();
    void finishArrival();

    MainEntry selected() const { return static_cast<MainEntry>(ring.front()); }
    Node* button(MainEntry entry) const { return ring.button(static_cast<int>(entry)); }
    void browse();
    void guideNewcomer();
    void readKeys();
    void turn(bool toRight);
    void choose();
    void showLockMessage();
    void leave(Stage way);
    void openSelected();

    Stage stage = Stage::Connecting;
    Ring ring;
    /// Nothing on the ring moved in the last frame.
    bool wasAtRest = false;
    SelectionMarker* marker = nullptr;
    Node* taskBadge = nullptr;
    Node* endlessLock = nullptr;
    Node* lockMessage = nullptr;
    Node* connecting = nullptr;
    Node* staveCover = nullptr;
    /// Built once the guide has chosen.
    std::optional<NewcomerPointer> pointer;
};

} // namespace game
