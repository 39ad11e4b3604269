#pragma once

#include "game/foundation/MyScene.h"

namespace engine {
class Sprite;
}

namespace game {

class Credits;

/// The settings panel: a row of five buttons that scrolls under the selection marker.
class SetScene : public MyScene {
public:
    /// The nickname entry is a rename. Set by this panel, cleared by the title and before a newcomer's naming.
    static inline bool onEnter = true;
    /// The newcomer run was started from here, so the main menu is to ask for the nickname again.
    static inline bool isReplayingTutorial = false;

    static Ref<SetScene> create();
    SetScene();

protected:
    void onFrame(float seconds) override;

private:
    enum class Stage { Input = 0, ScrollingRight = 1, ScrollingLeft = 2, Credits = 3 };
    enum Button : int { kNickname = 0, kTutorial = 1, kAwardCode = 2, kSound = 3, kCredits = 4 };

    static std::string pictureOf(int button);

    void readKeys();
    void scroll(Stage way);
    void choose();
    void replayTutorial();
    void initAboutLayer();

    Stage stage = Stage::Input;
    int selected = kAwardCode;

    Node* panel;
    Node* keyHint;
    Node* row = nullptr;
    Node* marker = nullptr;
    std::vector<Sprite*> buttons;
    Credits* credits = nullptr;
};

} // namespace game
