#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The panel in which an award code is typed on a keypad and redeemed.
class ExchangeScene : public MyScene {
public:
    /// The server's answer to the code sent last: its reason for a refusal, or the kind and amount of each item.
    static inline bool canGet = false;
    static inline std::string failDesc;
    static inline std::vector<int> awardIdVector;
    static inline std::vector<int> awardCountVector;

    static Ref<ExchangeScene> create();
    ExchangeScene();

protected:
    void onFrame(float seconds) override;

private:
    enum class Stage { Input = 0, AwaitingAnswer = 2, Answered = 3 };
    enum Row : int { kCodeBox = 0, kConfirmButton = 1, kUpperKeys = 2, kLowerKeys = 3 };

    void addKeypad();
    void readKeys();
    void select(int newRow, int newColumn);
    void choose();
    void takeAnswer();
    void showRefusal();

    Stage stage = Stage::Input;
    int row = kCodeBox;
    int column = 0;

    Node* panel;
    Node* keyHint;
    Node* boxHighlight = nullptr;
    Node* confirmHighlight = nullptr;
    Node* marker = nullptr;
    Label* code = nullptr;
    Node* refusal = nullptr;
};

} // namespace game
