#pragma once

#include "bake/art/Declaration.h"
#include "bake/art/picture/Image.h"

namespace bake {

/// The job of a `<picture>` or of an SVG file's root.
Job planPicture(const Declaration& picture);

Pair sizeOfPicture(pugi::xml_node element);
/// The resource path of the picture's grey twin; empty if it has none.
std::string greyTwinOf(const Declaration& picture);
/// Draws the SVG inside the element, at `scale` times its size.
Image renderPicture(const Declaration& picture, const Catalog& catalog, double scale = 1);

} // namespace bake
