#pragma once

#include "bake/art/Declaration.h"
#include "bake/art/picture/Svg.h"

namespace bake {

/// SVG as the sources write it, with its short forms (labels, stars, placed resources, inline gradients and filters)
/// turned into plain SVG.
class Drawing {
public:
    /// `density` is pixels for each unit of the drawing.
    Drawing(std::string_view source, const Declaration& declaration, const Catalog& catalog, double density = 1);

    Image render(const Box& view, int width, int height) const { return renderSvg(svg, view, width, height); }
    Cutout cutOut() const { return cutOutSvg(svg, density, reach); }

private:
    /// Each returns how far the filters in it spread.
    double convertChildren(pugi::xml_node parent);
    double convert(pugi::xml_node element);
    double convertFilter(pugi::xml_node element, double innerReach);
    void convertPaint(pugi::xml_node element, const char* attribute);

    const Declaration& declaration;
    const Catalog& catalog;
    double density;
    std::string definitions;
    std::map<std::string, std::string> gradientIds;
    int filterCount = 0;
    double reach = 0;
    std::string svg;
};

} // namespace bake
