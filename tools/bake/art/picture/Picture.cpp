/*
 * Plans and renders pictures declared as SVG. planPicture() announces the output names, and the
 * job later runs makePicture(), which renders once and encodes that image for each name and for
 * the grey twin. renderPicture() works out the visible part of the drawing and its density, then
 * leaves the rest to Drawing.
 */
#include "bake/art/picture/Picture.h"

#include "bake/art/picture/Drawing.h"
#include "bake/core/Error.h"
#include "bake/core/Strings.h"

#include <cmath>

namespace bake {
namespace {

Box viewOf(pugi::xml_node element, Pair size) {
    // Without a viewBox, one drawing unit is one unit of the picture's size.
    if (!element.attribute("viewBox")) return {0, 0, size.x, size.y};
    const auto numbers = toNumbers(textOf(element, "viewBox"));
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) fail("a viewBox is x, y, width and height");
    if (textOf(element, "preserveAspectRatio", "") == "none") return {numbers[0], numbers[1], numbers[2], numbers[3]};
    // As in any SVG viewer: the box is fitted and centred.
    const double unit = std::max(numbers[2] / size.x, numbers[3] / size.y);
    // A 100 x 100 viewBox on a 200 x 100 picture has unit 1 and becomes x -50, width 200, so the
    // extra room is shared by both sides.
    return {numbers[0] + (numbers[2] - size.x * unit) / 2, numbers[1] + (numbers[3] - size.y * unit) / 2, size.x * unit,
            size.y * unit};
}

/// The element as a group, so that the presentation attributes on it still count.
std::string asGroup(pugi::xml_node element) {
    // The renaming is done on a copy, so the declaration's own element keeps its name.
    pugi::xml_document document;
    auto group = document.append_copy(element);
    group.set_name("g");
    return toXml(group);
}

std::string encode(const Image& image, const std::string& resource) {
    if (resource.ends_with(".jpg")) return image.jpeg();
    if (!resource.ends_with(".png")) fail("a picture's name ends in .png or .jpg");
    return image.png();
}

Products makePicture(const Declaration& picture, const Catalog& catalog) {
    const Image image = renderPicture(picture, catalog);
    Products products;
    for (const auto& name : picture.names()) products[name] = encode(image, name);
    if (const auto twin = greyTwinOf(picture); !twin.empty()) products[twin] = encode(image.greyed(), twin);
    return products;
}

} // namespace

Job planPicture(const Declaration& picture) {
    // These names have to match the products that makePicture() returns, grey twin included.
    auto outputs = picture.names();
    if (const auto twin = greyTwinOf(picture); !twin.empty()) outputs.push_back(twin);
    return picture.job(outputs, makePicture);
}

Pair sizeOfPicture(pugi::xml_node element) {
    if (element.attribute("width")) return {numberOf(element, "width"), numberOf(element, "height")};
    return pairOf(element, "size");
}

std::string greyTwinOf(const Declaration& picture) {
    const std::string twin = textOf(picture.element, "grey", "");
    return twin.empty() ? twin : picture.resolve(twin);
}

Image renderPicture(const Declaration& picture, const Catalog& catalog, double scale) {
    const Pair size = sizeOfPicture(picture.element);
    // This has to come before viewOf(), which divides by the size.
    if (size.x < 1 || size.y < 1) fail("a picture cannot be {} x {}", size.x, size.y);
    const Box view = viewOf(picture.element, size);
    // Lengths are rounded, but to no less than 1, so a tiny scale still gives an image that can be
    // created.
    const auto pixels = [&](double length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    // The density is taken from the width: size 200 at scale 2 over a view 100 wide makes 4 pixels
    // per unit.
    return Drawing(asGroup(picture.element), picture, catalog, scale * size.x / view.width)
        .render(view, pixels(size.x), pixels(size.y));
}

} // namespace bake
