#pragma once

#include "game/foundation/MyScene.h"
#include "game/home/rules/DrawCursor.h"
#include "game/home/rules/PrizeWheel.h"
#include "game/home/treasure/DrawLesson.h"

namespace game {

class DrawPanel;

/// The treasure draw, over the main menu: a prize wheel, free once a day, with extras to buy onto it. The game draws
/// the prize and reports it to the server before the spin and after it. A newcomer gets a fixed wheel and a lesson.
class TreasureScene : public MyScene {
public:
    /// The mystery boxes won in runs; the draw does not use them.
    static inline int treasureNum = 0;
    static inline int goldBoxNum = 0;
    static constexpr std::array<std::string_view, 3> rewardDes{"金币", "星钻", "魔法书"};

    /// Seconds until the next free draw, as the server last told them; 0 once they have run out.
    static inline int curTime = 0;
    static inline int drawAwardResult = 0;
    /// The items on the wheel, and the extras that can be bought onto it.
    static inline std::vector<WheelItem> leftPropVector;
    static inline std::vector<WheelItem> rightPropVector;
    /// The award board: who won, what, and the server's stamp of the newest entry.
    static inline std::vector<std::string> playerPropDescVector;
    static inline std::vector<std::string> playerPropDescVector1;
    static inline int timeStamp = 0;

    static Ref<TreasureScene> create();
    TreasureScene();

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    enum class Stage {
        Connecting = -3,
        PoppingIn = -1,
        Idle = 0,
        ExtraFlying = 1,
        AwaitingOffer = 2,
        Spinning = 3, ///< and revealing the prize
        ExtrasReturning = 4,
        AwaitingRound = 5,
        LessonDraw = 10,
        PrizeShown = 11,
        InformationShown = 12,
        AwaitingReport = 13,
    };

    static void requestRound();
    void initBgLayer();
    void initUI();
    void showKeyHints(bool shown);
    void showCursor();

    // Choosing
    void beginRound();
    void idle();
    void readKeys();
    void confirm();
    void buyExtra(int row);
    void returnExtras();
    void refreshOffer();
    void showNewOffer();

    // Drawing
    void drawPrize();
    void beginSpin();
    void stepReveal();
    void grantPrize();
    void leavePrize();
    void leaveInformation();
    void endRound();

    // The newcomer's lesson
    void beginLesson();
    void teachOffer();
    void teachDraw();

    Stage stage = Stage::Connecting;
    PrizeWheel wheel;
    DrawCursor cursor;
    std::optional<DrawLesson> lesson;
    int framesUntilFree = 0;
    bool isFree = false;

    Node* waiting;
    Node* frame = nullptr;
    DrawPanel* panel = nullptr;
    std::array<Node*, 2> keyHints{};
};

} // namespace game
