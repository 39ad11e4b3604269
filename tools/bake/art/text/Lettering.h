#pragma once

#include "bake/art/text/Typeface.h"
#include "bake/core/Xml.h"

namespace bake {

/// The look of outlined text, read from a label, a font or a digit sheet.
class Lettering {
public:
    static constexpr std::string_view kAttributes =
        "size fill stroke outline stroke2 outline2 bold shadow slant spacing";

    explicit Lettering(pugi::xml_node element);

    TextShape shape(const std::string& line) const { return shapeText(line, size, spacing); }
    /// How far weight and rims reach outside the glyphs.
    double rim() const { return bold / 2 + outline + outline2; }
    /// The box round a shape with its rims, slant and shadow.
    Box inkOf(const TextShape& shape) const;
    /// SVG for a shape that starts at `at` and is `squeeze` times its width.
    std::string svg(const TextShape& shape, Pair at, double squeeze = 1) const;

    double size;

private:
    std::string fill, stroke, stroke2, shadowColor;
    double outline, outline2, bold, slant, spacing;
    Pair shadowOffset;
};

/// SVG for a `<label>` element.
std::string svgOfLabel(pugi::xml_node label);

} // namespace bake
