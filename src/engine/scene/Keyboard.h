#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Key.h"

#include <bitset>
#include <deque>
#include <string_view>
#include <vector>

namespace engine {

class TextField;

/// Collects the host's key and text events between frames.
class Keyboard {
public:
    struct Event {
        Key key;
        bool isDown;
    };

    /// A press of a key that is already down (auto-repeat) is ignored. While a text field is attached, OK and Back
    /// close the system keyboard, and digits and Menu belong to the text.
    void press(Key key);
    void release(Key key);
    /// For when the window loses the focus.
    void releaseAll();

    /// Whether a text field wants the system keyboard.
    bool isTyping() const;
    void type(std::string_view text);
    void deleteBackward();

    /// The events of the coming frame. A release waits for the frame after its press, so every tap is seen.
    std::vector<Event> takeEvents();

private:
    friend class TextField;

    std::bitset<kKeyCount> down;
    std::deque<Event> queue;
    Weak<TextField> field;
};

} // namespace engine
