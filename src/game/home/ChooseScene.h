#pragma once

#include "game/foundation/MyScene.h"

namespace game {

class YesNoRow;

/// The yes-or-no panel. Its opener chooses the question in `chooseTag` just before it creates the panel.
class ChooseScene : public MyScene {
public:
    enum Question : int {
        kQuitRun = 0,           ///< yes sets the run's stage, no opens a new pause panel
        kRestartRun = 1,        ///< likewise
        kOfferAfterUnlock = 2,  ///< yes buys the current character's highest level
        kOfferAfterFailure = 3, ///< likewise, with a word of comfort
    };
    static inline int chooseTag = kQuitRun;
    /// The two offers are made only to a character up to this level.
    static constexpr int kHighestOfferedLevel = 10;

    static Ref<ChooseScene> create();
    ChooseScene();

protected:
    void onFrame(float seconds) override;

private:
    bool isOffer() const { return question == kOfferAfterUnlock || question == kOfferAfterFailure; }
    void readKeys();
    void slide(bool toYes);
    void confirm();
    void answer();

    const int question = chooseTag;
    Node* panel;
    Node* keyHint = nullptr;
    YesNoRow* choice = nullptr;
    bool isConfirming = false;
};

} // namespace game
