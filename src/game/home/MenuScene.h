#pragma once

#include "game/foundation/MyScene.h"

namespace game {

class AwardBoard;
class MyArmature;

/// The title screen. It has the opening video played, fetches the basic saved game, and then shows the home page or
/// sends a newcomer straight into the first run.
class MenuScene : public MyScene {
public:
    /// Set from the title's creation until the main menu's.
    static inline bool fromMenu = false;
    static inline bool isEndOpenningVideo = false;
    /// In `kSingleAwardEdition`: the title has been passed once.
    static inline bool isFirstGame = false;
    /// The title music is playing, so the next menu must start its own.
    static inline bool isStart = false;
    static inline bool isGetCharacterInfo = false;

    static Ref<MenuScene> create();
    MenuScene();

    // No screen uses these at present.

    /// The login days that `initDailyAwardLayout` shows.
    static inline int getAwardDays = 0;
    /// Lays an eight-day award board of the title's own over it.
    void initDailyAwardLayout();
    /// Covers the title with two pictures, one multiplied into the other, to check a device's blending.
    void test();
    /// For a video player inside the game: builds the home page when the video completes.
    void onVideoEvent(std::string_view name);

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    enum class Stage { Video = -2, AwaitingSync = 0, HomePage = 1, Sync = 100, ClosingAwardBoard = 101 };

    void requestBasics();
    void initLayout();
    void playMagic();
    void updateHomePage();
    enum class CalendarTurn { None, Any, Single };
    CalendarTurn takeCalendarTurn();
    void removeAwardBoard();

    Stage stage = Stage::Video;
    MyArmature* homePage = nullptr;
    MyArmature* magicCircle = nullptr;
    AwardBoard* awardBoard = nullptr;
};

} // namespace game
