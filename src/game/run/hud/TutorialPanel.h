#pragma once

#include "game/foundation/Types.h"
#include "game/run/RunStage.h"

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

namespace game {

class MyArmature;

/// The newcomer's prompts: a text box, a picture of the remote with the key to press, and the heroine as a guide.
class TutorialPanel {
public:
    struct Page;

    explicit TutorialPanel(Node* layer);

    /// The page of a prompt's stage; for `RunStage::LevelClear`, the closing words.
    void show(RunStage prompt);
    /// The flying lesson's own words for the second jump.
    void showHighJump();
    void hide();

private:
    void show(const Page& page);

    Node* root;
    MyArmature* tutorialGuideArmature;
    Sprite* tutorialControlSprite;
    Sprite* tutorialArrowSprite;
    Sprite* tutorialBoxSprite;
    Sprite* tutorialDirectionSprite;
    Node* otherKeys;
    Label* tutorialBoxLabel;
};

} // namespace game
