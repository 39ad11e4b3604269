/*
 * Renders another picture or a rig and embeds it in a host drawing as an image inside a
 * transformed group. svgOfPlacement() resolves the resource, has it drawn as a cutout in its own
 * units, and lets the group's transform move, scale and flip it. findDeclaration() gets the
 * declaration behind a resource name and checks its kind.
 */
#include "bake/art/picture/Placement.h"

#include "bake/art/picture/Picture.h"
#include "bake/art/picture/Svg.h"
#include "bake/art/rig/Shot.h"
#include "bake/core/Catalog.h"
#include "bake/core/Error.h"

namespace bake {
namespace {

Cutout placedPicture(const std::string& resource, const Catalog& catalog, double density) {
    const Declaration& picture = findDeclaration(catalog, resource, {"picture", "svg"});
    const Pair size = sizeOfPicture(picture.element);
    const Image image = renderPicture(picture, catalog, density);
    // A grey twin is found under its own name but shares the picture's declaration, so the name
    // decides whether to grey. The box is centred on the origin, in units, whatever the density.
    return {resource == greyTwinOf(picture) ? image.greyed() : image, {-size.x / 2, -size.y / 2, size.x, size.y}};
}

Cutout placedRig(pugi::xml_node place, const std::string& resource, const Catalog& catalog, double density) {
    constexpr double kOversampling = 2; // turned parts would be soft otherwise
    const Declaration& declaration = findDeclaration(catalog, resource, {"rig"});
    Figure figure(declaration, catalog);
    const Shot shot =
        findShot(figure.rig(), textOf(place, "animation", ""), textOf(place, "skin", ""), numberOf(place, "frame", 0));
    // Parts are drawn at twice the density at which the shot is painted below.
    figure.drawSkin(shot.skin, density * kOversampling);
    const Box view = pixelsOf(boundsOf(figure.rig(), shot).grown(1), density);
    Image image(static_cast<int>(view.width), static_cast<int>(view.height));
    // The negated corner moves the view to the image's origin: a view starting at x -40 is shifted
    // by 40.
    paintShot(image, figure, shot, {-view.x, -view.y}, density);
    return {image, unitsOf(view, density)};
}

} // namespace

std::string svgOfPlacement(pugi::xml_node place, const Declaration& host, const Catalog& catalog, double density) {
    allowAttributes(place, "picture rig x y scale flip animation frame skin");
    const double scale = numberOf(place, "scale", 1);
    const std::string resource = host.resolve(textOf(place, place.attribute("rig") ? "rig" : "picture"));
    // The scale goes into the density too, so something placed at scale 2 gets twice the pixels
    // instead of being blown up. A rig attribute wins over a picture attribute.
    const Cutout cutout = within(resource, [&] {
        return place.attribute("rig") ? placedRig(place, resource, catalog, density * scale)
                                      : placedPicture(resource, catalog, density * scale);
    });
    // The translation is outside the scaling, so x and y count in the host's units. A negative
    // horizontal scale mirrors the cutout about its own origin.
    return fmt::format(R"svg(<g transform="translate({} {}) scale({} {})">{}</g>)svg", numberOf(place, "x", 0),
                       numberOf(place, "y", 0), flagOf(place, "flip", false) ? -scale : scale, scale,
                       svgOfImage(cutout.image, cutout.box));
}

const Declaration& findDeclaration(const Catalog& catalog, const std::string& resource,
                                   std::initializer_list<std::string_view> elements) {
    // The pointer form of any_cast gives null for a subject of another type, so that case ends in
    // the same message. The result refers into the catalog and lives as long as its entry.
    const auto* declaration = std::any_cast<Declaration>(&catalog.at(resource).job.subject);
    if (!declaration || std::ranges::count(elements, declaration->element.name()) == 0) {
        fail("{} is not a {}", resource, *elements.begin());
    }
    return *declaration;
}

} // namespace bake
