/*
 * Passes the keyboard from one field to another and applies what is typed. The director's keyboard
 * holds the attached field, the only record of it, so at most one field is attached at a time.
 * Listeners are called last, when the field's state is already up to date.
 */
#include "engine/text/TextField.h"

#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

namespace engine {

bool TextField::isAttached() const {
    return Director::get().keyboard().field == this;
}

void TextField::attachKeyboard() {
    Weak<TextField>& attached = Director::get().keyboard().field;
    if (attached == this) return;
    // Must come before the new field is recorded: detachKeyboard does nothing for a field that is
    // no longer the attached one.
    if (attached) attached->detachKeyboard();
    attached = this;
    if (listener.onAttach) listener.onAttach();
}

void TextField::detachKeyboard() {
    if (!isAttached()) return;
    Director::get().keyboard().field = nullptr;
    if (listener.onDetach) listener.onDetach();
}

void TextField::insert(std::string_view typed) {
    std::u32string characters = utf8::decode(typed);
    // Drops control characters, line breaks among them, so the listener gets only what was really
    // added.
    std::erase_if(characters, [](char32_t code) { return code < U' '; });
    const std::string clean = utf8::encode(characters);
    setText(getText() + clean);
    if (listener.onInsert) listener.onInsert(clean);
}

void TextField::deleteBackward() {
    std::u32string characters = utf8::decode(getText());
    // Decoding first removes a whole character, not one byte of it. With empty text the listener
    // is still called.
    if (!characters.empty()) characters.pop_back();
    setText(utf8::encode(characters));
    if (listener.onDeleteBackward) listener.onDeleteBackward();
}

} // namespace engine
