/*
 * Turns text shapes into layered SVG with outlines, boldness, slant and shadow. The constructor
 * reads the style from an element's attributes; inkOf then tells how much room a shape needs with
 * that style, and svg draws it. svgOfLabel uses both the style and the shapes to set a label of
 * several rows, each shrunk on its own if it is too wide.
 */
#include "bake/art/text/Lettering.h"

#include "bake/core/Angle.h"
#include "bake/core/Color.h"
#include "bake/core/Error.h"
#include "bake/core/Strings.h"

#include <cmath>
#include <map>
#include <utility>

namespace bake {
namespace {

// Without a paint the rim is 0, whatever its width attribute says. The default at size 48 is 4.
double rimWidth(pugi::xml_node element, const char* paint, const char* width, double size) {
    return textOf(element, paint, "none") == "none" ? 0 : numberOf(element, width, size / 12);
}

// A stroke is centred on the path, so half of it falls inside: to reach 3 outward it must be 6
// wide.
std::string layer(const TextShape& shape, const std::string& paint, double reach) {
    return fmt::format(R"(<path d="{0}" fill="{1}" stroke="{1}" stroke-width="{2}"/>)", shape.path, paint, 2 * reach);
}

} // namespace

// The defaults of outline, outline2 and bold use size, so the class must declare size before them;
// members are initialized in the order of declaration.
Lettering::Lettering(pugi::xml_node element)
    : size(numberOf(element, "size")), fill(textOf(element, "fill", "#fff")), stroke(textOf(element, "stroke", "")),
      stroke2(textOf(element, "stroke2", "")), outline(rimWidth(element, "stroke", "outline", size)),
      outline2(rimWidth(element, "stroke2", "outline2", size)), bold(numberOf(element, "bold", size / 40)),
      slant(numberOf(element, "slant", 0)), spacing(numberOf(element, "spacing", 0)) {
    if (size <= 0) fail("text cannot have size {}", size);
    if (const std::string shadow = textOf(element, "shadow", ""); !shadow.empty()) {
        const auto parts = split(shadow, ',');
        if (parts.size() != 3) fail("a shadow is \"dx,dy,color\"");
        shadowOffset = {toNumber(parts[0]), toNumber(parts[1])};
        shadowColor = parts[2];
    }
}

Box Lettering::inkOf(const TextShape& shape) const {
    Box box = shape.ink.grown(rim());
    // The slant shears about y 0, so the edge farthest from it moves most. At 45 degrees, ink from
    // -20 to 5 leans by 20, which is added on both sides.
    const double lean = std::abs(std::tan(toRadians(slant))) * std::max(-box.y, box.bottom());
    box = {box.x - lean, box.y, box.width + 2 * lean, box.height};
    return box.united({box.x + shadowOffset.x, box.y + shadowOffset.y, box.width, box.height});
}

// Paints from the widest layer to the narrowest, so each leaves just a rim of the one beneath. The
// squeeze acts first, then the slant, then the move to the pen position; the slant is negated
// because y points down, and a positive one leans to the right.
std::string Lettering::svg(const TextShape& shape, Pair at, double squeeze) const {
    std::string layers;
    if (!shadowColor.empty()) {
        // The group carries the colour's opacity, or it would double where fill and stroke overlap.
        Color color = Color::parse(shadowColor);
        const double opacity = std::exchange(color.a, 1);
        layers += fmt::format(R"svg(<g transform="translate({} {})" opacity="{}">{}</g>)svg", shadowOffset.x,
                              shadowOffset.y, opacity, layer(shape, color.text(), rim()));
    }
    if (outline2 > 0) layers += layer(shape, stroke2, rim());
    if (outline > 0) layers += layer(shape, stroke, bold / 2 + outline);
    layers += layer(shape, fill, bold / 2);
    return fmt::format(R"svg(<g transform="translate({} {}) skewX({}) scale({} 1)" stroke-linejoin="round">{}</g>)svg",
                       at.x, at.y, -slant, squeeze, layers);
}

std::string svgOfLabel(pugi::xml_node label) {
    static const std::map<std::string, double> kAnchors = {{"start", 0}, {"middle", .5}, {"end", 1}};
    allowAttributes(label, fmt::format("{} x y anchor fit leading", Lettering::kAttributes));
    const auto anchor = kAnchors.find(textOf(label, "anchor", "middle"));
    if (anchor == kAnchors.end()) fail("a label's anchor is start, middle or end");
    const Lettering lettering(label);
    // A backslash followed by n in the label's text starts a new row.
    const auto rows = lines(replaceAll(innerText(label, ""), "\\n", "\n"));
    const double leading = numberOf(label, "leading", 1.2) * lettering.size;
    // Centres the rows on y: three rows with a leading of 24 around 100 fall at 76, 100 and 124.
    double y = numberOf(label, "y", 0) - leading * (static_cast<double>(rows.size()) - 1) / 2;

    std::string svg;
    for (const auto& row : rows) {
        const TextShape shape = lettering.shape(row);
        if (!shape.isComplete) fail("the typeface lacks a character of \"{}\"", row);
        const double width = shape.advance + 2 * lettering.rim();
        // Without "fit" the ratio is 1. A row 100 wide with its rims and a fit of 50 is halved,
        // and narrower rows are never stretched.
        const double squeeze = std::min(1.0, numberOf(label, "fit", width) / width);
        // The anchor counts the squeezed advance without the rims: x 100, advance 80, squeeze 0.5
        // and anchor "middle" put the pen at 80.
        svg += lettering.svg(shape, {numberOf(label, "x", 0) - anchor->second * shape.advance * squeeze, y}, squeeze);
        y += leading;
    }
    return svg;
}

} // namespace bake
