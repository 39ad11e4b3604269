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

constexpr Box kEverywhere{-4096, -4096, 8192, 8192};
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
    const auto result = parent.append_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment);
    if (!result) fail("{}", result.description());
}

/// Turns an element into a group round `make(element)`, keeping the attributes that any group can have.
template <class Make>
void replaceByGroup(pugi::xml_node element, Make make) {
    std::map<const char*, std::string> kept;
    for (const char* name : {"id", "transform", "opacity", "filter", "clip-path", "mask", "style"}) {
        if (element.attribute(name)) kept[name] = textOf(element, name);
        element.remove_attribute(name);
    }
    const std::string content = make(element);
    element.remove_attributes();
    element.remove_children();
    element.set_name("g");
    for (const auto& [name, value] : kept) setAttribute(element, name, value);
    appendXml(element, content);
}

void convertStar(pugi::xml_node star) {
    const int corners = 2 * static_cast<int>(numberOf(star, "points", 5));
    std::string points;
    for (int i = 0; i < corners; ++i) {
        const double radius = numberOf(star, "r") * (i % 2 ? numberOf(star, "inner", .5) : 1);
        const double angle = (numberOf(star, "rotate", 0) / 180 + 2.0 * i / corners) * std::numbers::pi;
        points += fmt::format("{:.2f},{:.2f} ", numberOf(star, "x", 0) + radius * std::sin(angle),
                              numberOf(star, "y", 0) - radius * std::cos(angle));
    }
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
    for (const auto& found : document.select_nodes("//*")) {
        for (const char* name : {"filter", "clip-path", "mask"}) found.node().remove_attribute(name);
    }
    const Box box = measureSvg(toXml(alone));
    return box.isEmpty() ? kEverywhere : box.grown(kInheritedStrokeReach);
}

} // namespace

Drawing::Drawing(std::string_view source, const Declaration& declaration, const Catalog& catalog, double density)
    : declaration(declaration), catalog(catalog), density(density) {
    pugi::xml_document document;
    appendXml(document, declaration.sharedDefinitions().append(source));
    reach = convertChildren(document);
    svg = "<defs>" + definitions + "</defs>" + innerXml(document);
}

double Drawing::convertChildren(pugi::xml_node parent) {
    double widest = 0;
    for (const auto child : parent) {
        if (child.type() == pugi::node_element) widest = std::max(widest, convert(child));
    }
    return widest;
}

double Drawing::convert(pugi::xml_node element) {
    if (isNamed(element, "star")) convertStar(element);
    if (isNamed(element, "label")) replaceByGroup(element, svgOfLabel);
    if (isNamed(element, "place")) {
        replaceByGroup(element, [&](auto place) { return svgOfPlacement(place, declaration, catalog, density); });
    }
    checkIsSvg(element);
    convertPaint(element.attribute("fill"));
    convertPaint(element.attribute("stroke"));
    return convertFilter(element, convertChildren(element));
}

void Drawing::convertPaint(pugi::xml_attribute paint) {
    const auto call = tryCall(paint.value());
    if (!call || (call->name != "linear" && call->name != "radial")) return;
    const auto [gradient, isNew] = gradientIds.try_emplace(paint.value(), fmt::format("paint.{}", gradientIds.size()));
    if (isNew) definitions += within(paint.value(), [&, id = gradient->second] { return svgOfGradient(*call, id); });
    paint.set_value(fmt::format("url(#{})", gradient->second).c_str());
}

double Drawing::convertFilter(pugi::xml_node element, double innerReach) {
    const std::string effects = trim(textOf(element, "filter", ""));
    if (effects.empty() || effects == "none" || effects.starts_with("url(")) return innerReach;
    const Filter filter(effects);
    const std::string id = fmt::format("filter.{}", filterCount++);
    definitions += filter.svg(id, boundsOf(element).grown(innerReach + filter.reach()));
    setAttribute(element, "filter", fmt::format("url(#{})", id));
    return innerReach + filter.reach();
}

} // namespace bake
