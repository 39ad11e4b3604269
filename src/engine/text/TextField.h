#pragma once

#include "engine/text/Label.h"

namespace engine {

/// A label that the system keyboard types into while it is attached.
class TextField : public Label {
public:
    /// Each is called after the field has done its own part, and may set another text.
    struct Listener {
        std::function<void()> onAttach;
        std::function<void(std::string_view)> onInsert;
        std::function<void()> onDeleteBackward;
        std::function<void()> onDetach;
    };

    using Label::Label;

    void setListener(Listener value) { listener = std::move(value); }
    void attachKeyboard();
    /// Does nothing unless attached.
    void detachKeyboard();
    bool isAttached() const;

private:
    friend class Keyboard;
    void insert(std::string_view typed);
    void deleteBackward();

    Listener listener;
};

} // namespace engine
