#pragma once

namespace engine {

/// The keys of the remote. `Digit0 + n` is digit n.
enum class Key {
    Up,
    Down,
    Left,
    Right,
    Ok,
    Back,
    Menu,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Play,
};

constexpr int kKeyCount = static_cast<int>(Key::Play) + 1;

constexpr Key digitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

} // namespace engine
