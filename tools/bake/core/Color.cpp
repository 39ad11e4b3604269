/*
 * Reads and writes colours as hex text and converts them between RGB and HSL. Channels are
 * fractions of 1, and 0 to 255 appears only in the text form. `toHsl` drops the opacity, so it has
 * to be handed to `toColor` separately.
 */
#include "bake/core/Color.h"

#include "bake/core/Error.h"

#include <algorithm>
#include <cmath>

namespace bake {

Color Color::parse(std::string_view text) {
    if (text == "white") return {1, 1, 1};
    if (text == "black") return {0, 0, 0};
    std::string digits;
    if (text.starts_with('#')) {
        // The short forms have one digit per channel, which is doubled: `#f80` becomes ff8800, and
        // ff is added below for the opacity.
        for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    }
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        fail("\"{}\" is not a colour", text);
    }
    const auto channel = [&](size_t i) { return std::stoi(digits.substr(2 * i, 2), nullptr, 16) / 255.0; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string Color::text() const {
    const auto hex = [](double channel) {
        return fmt::format("{:02x}", std::lround(std::clamp(channel, 0., 1.) * 255));
    };
    return "#" + hex(r) + hex(g) + hex(b) + (a < 1 ? hex(a) : "");
}

Color mix(Color from, Color to, double share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

Hsl toHsl(Color color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const double chroma = high - low;
    const double lightness = (low + high) / 2;
    // Grey has no hue, and leaving here avoids a division by zero below.
    if (chroma == 0) return {0, 0, lightness};
    // This can be negative: red 1, green 0 and blue 0.5 give -0.5, a hue of -30 degrees, which
    // `toColor` accepts.
    const double sextant = high == color.r   ? (color.g - color.b) / chroma
                           : high == color.g ? (color.b - color.r) / chroma + 2
                                             : (color.r - color.g) / chroma + 4;
    return {sextant * 60, chroma / (1 - std::abs(2 * lightness - 1)), lightness};
}

Color toColor(Hsl hsl, double opacity) {
    const double reach = std::clamp(hsl.s, 0., 1.) * std::min(hsl.l, 1 - hsl.l);
    const auto channel = [&](double offset) {
        // The second fmod wraps negative hues into 0..12: -30 degrees at offset 0 is -1, which
        // becomes 11.
        const double hour = std::fmod(std::fmod(offset + hsl.h / 30, 12) + 12, 12);
        return hsl.l - reach * std::clamp(std::min(hour - 3, 9 - hour), -1., 1.);
    };
    return {channel(0), channel(8), channel(4), opacity};
}

} // namespace bake
