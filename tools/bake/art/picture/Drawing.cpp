/*
 * Rewrites a drawing with macros and shorthand paints and filters into plain SVG. One recursive
 * walk changes the parsed tree in place: macros become shapes or groups, and gradient calls and
 * effects become references to definitions gathered on the side. Each step returns its reach, the
 * distance by which effects spill beyond the shapes, so that enclosing filters and the finished
 * picture can leave room. The final text is put together only after the walk, when the definitions
 * are complete.
 */
#include "bake/art/picture/Drawing.h"

#include "bake/art/picture/Filter.h"
#include "bake/art/picture/Gradient.h"
#include "bake/art/picture/Placement.h"
#include "bake/art/text/Lettering.h"
#include "bake/core/Error.h"

#include <cmath>
#include <numbers>

namespace bake {
namespace {

// The filter area for anything that cannot be measured by itself.
constexpr Box kEverywhere{-4096, -4096, 8192, 8192};
// An element measured alone lacks a stroke set on a group round it, so its bounds get this margin.
constexpr double kInheritedStrokeReach = 12;

/// The renderer skips what it does not know, so a misspelt macro would just go missing.
void checkIsSvg(pugi::xml_node element) {
    static const auto kNames = words("g path rect circle ellipse line polyline polygon use image svg stop text tspan "
                                     "textPath title desc metadata switch a");
    const std::string_view name = element.name();
    if (isDefinition(element) || name.starts_with("fe") || std::ranges::count(kNames, name) > 0) return;
    fail("<{}> is neither SVG nor a macro", name);
}

void appendXml(pugi::xml_node parent, std::string_view xml) {
    // The fragment option keeps text that stands outside any element and accepts a source with no
    // element at all.
    const auto result = parent.append_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment);
    if (!result) fail("{}", result.description());
}

/// Turns an element into a group round `make(element)`, keeping the attributes that any group can have.
template <class Make>
void replaceByGroup(pugi::xml_node element, Make make) {
    std::map<const char*, std::string> kept;
    for (const char* name : {"id", "transform", "opacity", "filter", "clip-path", "mask", "style"}) {
        if (element.attribute(name)) kept[name] = textOf(element, name);
        // Taken off before the content is made, so that a transform or opacity is not applied both
        // inside the group and on it.
        element.remove_attribute(name);
    }
    // Must come before the removals below, since it reads the element's remaining attributes and
    // children.
    const std::string content = make(element);
    element.remove_attributes();
    element.remove_children();
    element.set_name("g");
    for (const auto& [name, value] : kept) setAttribute(element, name, value);
    appendXml(element, content);
}

// Corners alternate between the full radius and the inner share of it, clockwise from the top.
// With 5 points there are 10 corners, 36 degrees apart, and the odd ones lie at half the radius by
// default.
void convertStar(pugi::xml_node star) {
    const int corners = 2 * static_cast<int>(numberOf(star, "points", 5));
    std::string points;
    for (int i = 0; i < corners; ++i) {
        const double radius = numberOf(star, "r") * (i % 2 ? numberOf(star, "inner", .5) : 1);
        const double angle = (numberOf(star, "rotate", 0) / 180 + 2.0 * i / corners) * std::numbers::pi;
        points += fmt::format("{:.2f},{:.2f} ", numberOf(star, "x", 0) + radius * std::sin(angle),
                              numberOf(star, "y", 0) - radius * std::cos(angle));
    }
    // The other attributes stay, so the paints are converted later as for any polygon.
    star.set_name("polygon");
    setAttribute(star, "points", points);
}

/// An element's bounds before its own transform. Filtering no more than that is much faster.
Box boundsOf(pugi::xml_node element) {
    pugi::xml_document document;
    auto alone = document.append_copy(element);
    // These depend on what is around them.
    if (document.select_node("//use | //text | //*[contains(@width, '%')]")) return kEverywhere;
    alone.remove_attribute("transform");
    // These can refer to definitions that the copy does not contain. The spill of inner filters is
    // not lost, because convertFilter adds it separately.
    for (const auto& found : document.select_nodes("//*")) {
        for (const char* name : {"filter", "clip-path", "mask"}) found.node().remove_attribute(name);
    }
    const Box box = measureSvg(toXml(alone));
    return box.isEmpty() ? kEverywhere : box.grown(kInheritedStrokeReach);
}

// Looks at the element and everything round it, and only at the wording: a matrix counts as a turn
// even if it merely scales.
bool isTurned(pugi::xml_node element) {
    for (; element; element = element.parent()) {
        const std::string_view transform = element.attribute("transform").value();
        if (transform.find("rotate") != transform.npos || transform.find("matrix") != transform.npos) return true;
    }
    return false;
}

/// librsvg spreads a gradient over too large a box when the shape is turned, so such a shape is measured upright.
std::optional<Box> gradientBoxOf(pugi::xml_node shape) {
    if (!isTurned(shape)) return std::nullopt;
    pugi::xml_document document;
    auto upright = document.append_copy(shape);
    // Without a stroke the measure is the bare geometry, which is also what SVG takes as a
    // gradient's bounding box.
    for (const char* name : {"transform", "filter", "clip-path", "mask", "style", "fill", "stroke"}) {
        upright.remove_attribute(name);
    }
    const Box box = measureSvg(toXml(upright));
    return box.isEmpty() ? std::nullopt : std::optional(box);
}

bool isShape(pugi::xml_node element) {
    static const auto kNames = words("path rect circle ellipse polyline polygon");
    return std::ranges::count(kNames, element.name()) > 0;
}

/// The element's own value of an attribute, or else that of the nearest group round it.
/// A definition inherits from where it is used, which is not known here.
std::string inherited(pugi::xml_node element, const char* attribute) {
    for (; element && !isDefinition(element); element = element.parent()) {
        if (element.attribute(attribute)) return textOf(element, attribute);
    }
    return {};
}

} // namespace

Drawing::Drawing(std::string_view source, const Declaration& declaration, const Catalog& catalog, double density)
    : declaration(declaration), catalog(catalog), density(density) {
    pugi::xml_document document;
    // The shared definitions go through the same conversion as the drawing, so they may use the
    // same shorthand.
    appendXml(document, declaration.sharedDefinitions().append(source));
    reach = convertChildren(document);
    svg = "<defs>" + definitions + "</defs>" + innerXml(document);
}

// Siblings do not add up; the widest reach counts. The loop stays valid while macros are replaced,
// because the node is kept and only renamed and refilled.
double Drawing::convertChildren(pugi::xml_node parent) {
    double widest = 0;
    for (const auto child : parent) {
        if (child.type() == pugi::node_element) widest = std::max(widest, convert(child));
    }
    return widest;
}

// Macros are expanded first, so the shapes and effects they produce are converted with the other
// children.
double Drawing::convert(pugi::xml_node element) {
    if (isNamed(element, "star")) convertStar(element);
    if (isNamed(element, "label")) replaceByGroup(element, svgOfLabel);
    if (isNamed(element, "place")) {
        replaceByGroup(element, [&](auto place) { return svgOfPlacement(place, declaration, catalog, density); });
    }
    checkIsSvg(element);
    const double innerReach = convertChildren(element); // first, while they can still read the paints as written
    convertPaint(element, "fill");
    convertPaint(element, "stroke");
    return convertFilter(element, innerReach);
}

void Drawing::convertPaint(pugi::xml_node element, const char* attribute) {
    // A shape also looks at the groups round it and gets its own reference, since a turned shape
    // needs a gradient fitted to its own box. Other elements convert only what they carry
    // themselves.
    const std::string paint = isShape(element) ? inherited(element, attribute) : textOf(element, attribute, "");
    const auto call = tryCall(paint);
    if (!call || (call->name != "linear" && call->name != "radial")) return;

    const auto box = isShape(element) ? gradientBoxOf(element) : std::nullopt;
    // The box is part of the key only for turned shapes, so upright shapes with the same paint
    // share one definition.
    const std::string key = box ? fmt::format("{} {} {} {} {}", paint, box->x, box->y, box->width, box->height) : paint;
    // The size is read before the insertion, so the first gradient is paint.0. A repeated key
    // keeps its old id.
    const auto [gradient, isNew] = gradientIds.try_emplace(key, fmt::format("paint.{}", gradientIds.size()));
    if (isNew) definitions += within(paint, [&, id = gradient->second] { return svgOfGradient(*call, id, box); });
    setAttribute(element, attribute, fmt::format("url(#{})", gradient->second));
}

double Drawing::convertFilter(pugi::xml_node element, double innerReach) {
    const std::string effects = trim(textOf(element, "filter", ""));
    // A reference to a ready-made filter is left as written, and its spill is not counted.
    if (effects.empty() || effects == "none" || effects.starts_with("url(")) return innerReach;
    const Filter filter(effects);
    const std::string id = fmt::format("filter.{}", filterCount++);
    // The area must hold the spill of inner effects as well as this one's: with 4 inside and 6
    // here the bounds grow by 10, and 10 is passed outward. As the area depends on the element,
    // filters are not shared as gradients are.
    definitions += filter.svg(id, boundsOf(element).grown(innerReach + filter.reach()));
    setAttribute(element, "filter", fmt::format("url(#{})", id));
    return innerReach + filter.reach();
}

} // namespace bake
