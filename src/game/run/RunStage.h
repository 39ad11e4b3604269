#pragma once

namespace game {

/// The states of a run.
enum class RunStage : int {
    RushModeTip = -11,
    TimeModeTip = -10,
    StoryDialog = -7,
    PortraitLeave = -6,
    PortraitHold = -5,
    PortraitEnter = -4,
    Loading = -3,
    ReadyGo = -2,
    PreRun = -1,
    Running = 0,
    Dead = 1,
    LeaveRun = 2,
    MapEnd = 3,
    LevelClear = 4,
    RunFailed = 5,
    TimeOver = 6,
    BossDefeated = 7,
    BossNotBeaten = 8,
    NotePowerGate = 9,
    NotePower = 10,
    NotePowerExit = 11,
    PortalReturn = 12,
    PortalClose = 13,
    EndlessFinish = 14,
    QuitToMenu = 100,
    Resume = 101,
    Restart = 102,
    TutorialJump = 200,
    TutorialDoubleJump = 201,
    TutorialFly = 202,
    TutorialDash = 203,
    TutorialJumpAgain = 204,
    TutorialHoldUp = 205,
    TutorialExit = 206,
    TutorialKeys = 207,
    FirstSighting = 208,
    TutorialQuitAsk = 209,
    SceneLeaving = 1000,
};

enum class GameMode : int {
    Plain = 0,
    Timed = 1,
    Race = 2,
    Boss = 3,
    Endless = 4,
    EndlessWithEnd = 999, ///< a map whose end leads to the endless results
};

/// The answer to the offer made at a death.
enum class ReviveAnswer : int { Waiting = -1, Revive = 0, GiveUp = 1 };

} // namespace game
