#pragma once

#include "game/foundation/Types.h"
#include "game/world/dialog/DialogRow.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

namespace game {

/// One row of the story on the screen: a portrait that slides in, or a bubble that fades in and types its line.
class Dialog {
public:
    enum class State { Waiting = 0, Entering = 1, Typing = 2, Leaving = 3, Done = 5, Holding = 100 };

    /// A text row's line is looked up in the configuration.
    Dialog(Node* layer, const DialogRow& row);

    void update();

    bool isText() const { return row.kind == DialogKind::Text; }
    bool isBubbleShown() const;
    /// Starts the line at once, in the place of the speaker's last bubble.
    void replace(Dialog& previous);
    void leave();

    DialogRow row;
    State state = State::Waiting;

private:
    void initIcon(Node* layer);
    void initDialog(Node* layer);
    void enter();
    void startTyping();
    void type();
    void settle();
    float framesPerCharacter() const;

    Sprite* sprite; ///< the portrait or the bubble
    Label* textLabel = nullptr;
    std::u32string fullText;
    std::size_t characterIndex = 0;
    float countdown = 0;
    int voiceId = 0;
};

} // namespace game
