#pragma once

#include "game/foundation/MyScene.h"
#include "game/widgets/Ring.h"

namespace game {

class DressBoard;
class HeroineFigure;
class MyArmature;
class RisingNotice;
class SelectionMarker;

/// The costume screen: Ok buys the costume in front and puts it on. The change is in DressSceneChange.cpp.
class DressScene : public MyScene {
public:
    static Ref<DressScene> create();
    DressScene();
    ~DressScene() override;

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    enum class CarouselState { Intro = 0, Browse = 1, LeaveToMenu = 2 };
    enum class DressStage {
        Idle = 0,
        DimIn = 1,
        FirstChange = 2,
        ChangeStart = 3,
        Change = 4,
        WornNotice = 5,
        OpenSparkle = 6,
        ClosedPause = 7,
    };

    /// The costume in front.
    int dress() const { return ring.front(); }
    /// How many costumes her ring offers.
    int dressCount() const;

    void initDressLayout();
    void initDressResult();
    void addButton(int slot);
    void updateDressResult();

    void stepStage();
    void readKeys();
    void turn(bool toRight);
    void countDownTurn();
    void leave();

    void choose();
    void countDownFirstChange();
    void countDownChange();
    void showBubble();
    void reveal();
    void finishChange();

    const int character;
    CarouselState state = CarouselState::Intro;
    DressStage stage = DressStage::Idle;
    int countdown = 0;
    /// The costume that the board calls worn; during a change it is ahead of the profile.
    int shownAsWorn;

    Ring ring;
    std::vector<Node*> priceTags;
    DressBoard* board = nullptr;
    SelectionMarker* marker = nullptr;
    HeroineFigure* figure = nullptr;
    MyArmature* sparkle = nullptr;
    RisingNotice* wornNotice = nullptr;
    Node* dimming = nullptr;
    MyArmature* bubble = nullptr;
    MyArmature* banner = nullptr;
};

} // namespace game
