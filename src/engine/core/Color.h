#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// A colour without opacity. As a node's colour it multiplies the picture, so white leaves it as drawn.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kYellow{255, 255, 0};

constexpr int kOpaque = 255;

/// The channel value for a share of 0..1; a share outside that is clamped.
constexpr std::uint8_t levelOfShare(float share) {
    return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
}

constexpr Color colorOfShares(float red, float green, float blue) {
    return {levelOfShare(red), levelOfShare(green), levelOfShare(blue)};
}

/// The product of two channel values, 255 standing for 1.
constexpr std::uint8_t modulate(int first, int second) {
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

constexpr Color modulate(Color first, Color second) {
    return {modulate(first.r, second.r), modulate(first.g, second.g), modulate(first.b, second.b)};
}

} // namespace engine
