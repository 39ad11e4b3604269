#pragma once

#include "game/foundation/MyScene.h"

namespace engine {
class Font;
class TextField;
} // namespace engine

namespace game {

class MyArmature;

/// The panel in which the player draws or types a nickname. A newcomer cannot leave it without one; opened from the
/// settings (`SetScene::onEnter`) it is a rename, which costs star diamonds and can be cancelled.
class NameScene : public MyScene {
public:
    /// The values of `showFontType`: the top bar's bitmap font only holds the characters of drawn names.
    static constexpr int kDrawnName = 1;
    static constexpr int kTypedName = 2;
    static constexpr int kRenamePrice = 50;

    /// Empty for a newcomer. While the panel is open it is the name on trial.
    static inline std::string userName;
    static inline int showFontType = kDrawnName;
    /// The server accepted the name sent last.
    static inline bool canNickName = true;
    static inline bool canCallKeyBoard = false;

    static Ref<NameScene> create();
    NameScene();

    /// Sets a text letter by letter, with extra space between letters and lines. Returns the first letter, which
    /// carries the rest, or null for an empty text.
    static Ref<Label> horizontalSpacingANDverticalSpacing(std::string_view text, const Ref<Font>& font, Vec2 spacing,
                                                          float lineWidth);

protected:
    void onFrame(float seconds) override;

private:
    enum class Stage { Input = 0, LeftFlash = 1, RightFlash = 2, Accepted = 3, AwaitingAnswer = 4 };
    enum class Control { NameField = 0, ConfirmButton = 1 };

    void buildBox();
    void buildNameField(Node* box);
    void animateQueen();

    void readKeys();
    void select(Control control);
    void setName(std::string name);
    void setFontType(int type);
    void drawName(Node* flash, Stage flashStage);
    void endFlash(Node* flash);
    void startTyping();
    void submit();
    void takeAnswer();
    void cancel();
    void close();

    const bool isRename;
    const std::string oldName = userName;
    const int oldFontType = showFontType;

    Stage stage = Stage::Input;
    Control selected = Control::ConfirmButton;
    int frame = 0;
    int framesSinceAccepted = 0;

    Node* panel;
    Node* keyHint = nullptr;
    MyArmature* queen = nullptr;
    TextField* field = nullptr;
    Node* fieldHighlight = nullptr;
    Node* confirmHighlight = nullptr;
    Node* leftFlash = nullptr;
    Node* rightFlash = nullptr;
    Node* refusal = nullptr;
};

} // namespace game
