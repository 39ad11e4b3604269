#pragma once

#include "bake/art/picture/Image.h"

namespace bake {

// `svg` is a run of plain SVG elements, without a root.

/// Draws the part `view` of a drawing so that it fills a picture of the given size.
Image renderSvg(std::string_view svg, const Box& view, int width, int height);
/// The bounds of a drawing's shapes and strokes, without what filters add.
Box measureSvg(std::string_view svg);

/// A drawing cut to what can be seen of it.
struct Cutout {
    Image image{1, 1};
    Box box; ///< what the image covers, in the drawing's coordinates; empty if nothing can be seen
};
/// `density` is pixels for each unit of the drawing; `reach` is a guess at how far its filters spread.
Cutout cutOutSvg(std::string_view svg, double density, double reach);

/// An SVG element that shows a picture stretched over a box.
std::string svgOfImage(const Image& image, const Box& box);

} // namespace bake
