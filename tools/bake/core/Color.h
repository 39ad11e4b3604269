#pragma once

#include <string>

namespace bake {

/// Red, green, blue and opacity, each 0..1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    /// `#rgb`, `#rgba`, `#rrggbb`, `#rrggbbaa`, `white` or `black`.
    static Color parse(std::string_view text);
    /// `#rrggbb`, or `#rrggbbaa` if it is not opaque.
    std::string text() const;
};

/// Hue in degrees; saturation and lightness 0..1.
struct Hsl {
    double h = 0, s = 0, l = 0;
};

Color mix(Color from, Color to, double share);
Hsl toHsl(Color color);
Color toColor(Hsl hsl, double opacity);

} // namespace bake
