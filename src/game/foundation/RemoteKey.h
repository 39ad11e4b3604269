/*
 * Gives each key a bit of its own, so that one int can hold any set of pressed keys.
 */
#pragma once

namespace game {

/// One bit for each key of the remote.
enum class RemoteKey : int {
    None = 0,
    Up = 0x1000000,
    Down = 0x800000,
    Left = 0x400000,
    Right = 0x200000,
    Ok = 0x100000,
    Back = 0x80000,
    Menu = 0x40000,
    Digit0 = 0x10000,
    Digit1 = Digit0 >> 1,
    Digit2 = Digit0 >> 2,
    Digit3 = Digit0 >> 3,
    Digit4 = Digit0 >> 4,
    Digit5 = Digit0 >> 5,
    Digit6 = Digit0 >> 6,
    Digit7 = Digit0 >> 7,
    Digit8 = Digit0 >> 8,
    Digit9 = Digit0 >> 9,
};

/// Both keys together.
constexpr RemoteKey operator|(RemoteKey first, RemoteKey second) {
    return static_cast<RemoteKey>(static_cast<int>(first) | static_cast<int>(second));
}

// Digits run downwards from `Digit0`: 3 gives 0x10000 >> 3 = 0x2000, which is `Digit3`. The
// argument must be 0 to 9.
constexpr RemoteKey remoteDigit(int digit) {
    return static_cast<RemoteKey>(static_cast<int>(RemoteKey::Digit0) >> digit);
}

} // namespace game
