/*
 * Queues the host's key events until a frame takes them, with one bit per key to drop repeated
 * presses and unmatched releases. While a running text field is attached, only direction presses
 * are queued, but releases still are.
 */
#include "engine/scene/Keyboard.h"

#include "engine/text/TextField.h"

namespace engine {
namespace {

std::size_t indexOf(Key key) {
    return static_cast<std::size_t>(key);
}

bool isDirection(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

} // namespace

void Keyboard::press(Key key) {
    if (down[indexOf(key)]) return;
    down[indexOf(key)] = true;
    if (!isTyping() || isDirection(key))
        queue.push_back({key, true});
    else if (key == Key::Ok || key == Key::Back)
        field->detachKeyboard();
}

void Keyboard::release(Key key) {
    if (!down[indexOf(key)]) return;
    down[indexOf(key)] = false;
    queue.push_back({key, false});
}

void Keyboard::releaseAll() {
    for (int i = 0; i < kKeyCount; ++i) release(static_cast<Key>(i));
}

bool Keyboard::isTyping() const {
    return field && field->isRunning();
}

void Keyboard::type(std::string_view text) {
    if (isTyping()) field->insert(text);
}

void Keyboard::deleteBackward() {
    if (isTyping()) field->deleteBackward();
}

std::vector<Keyboard::Event> Keyboard::takeEvents() {
    std::vector<Event> events;
    std::bitset<kKeyCount> pressedNow;
    // Stops at the next event of a key pressed in this batch. Ok down, Up down, Ok up gives the
    // first two now and the release next frame, with the order kept.
    for (; !queue.empty() && !pressedNow[indexOf(queue.front().key)]; queue.pop_front()) {
        events.push_back(queue.front());
        pressedNow[indexOf(queue.front().key)] = queue.front().isDown;
    }
    return events;
}

} // namespace engine
