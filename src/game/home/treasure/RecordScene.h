#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The list of the player's past draws, a page at a time, over the treasure draw.
class RecordScene : public MyScene {
public:
    static constexpr int kLinesAPage = 10;

    /// How many draws the server holds, and the lines of the page that it sent last.
    static inline int treasureRecordAllNum = 0;
    static inline std::vector<std::string> treasureRecordVector;

    static Ref<RecordScene> create();
    RecordScene();

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    enum class Stage { Connecting = -1, Idle = 0, TurningBack = 1, TurningOn = 2 };

    struct PageButton {
        Node* picture;
        Node* flash;
    };

    static PageButton addPageButton(Node* board, std::string_view picture, float x, bool pointsUp);

    void showPage();
    void readKeys();
    void turnTo(int newPage, const PageButton& button);

    Stage stage = Stage::Connecting;
    int page = 0;

    Node* frame;
    PageButton up;
    PageButton down;
    Label* pageLabel;
    std::array<Label*, kLinesAPage> lines;
    Node* keyHints;
};

} // namespace game
