/*
 * Builds the SVG definition for a linear or radial paint call. An optional first argument sets the
 * direction or the focus; the remaining ones are stops, each a colour with an optional offset. The
 * geometry is written for a unit square, which SVG stretches over the shape using the gradient,
 * unless a box is given and a matrix maps the square onto that instead.
 */
#include "bake/art/picture/Gradient.h"

#include "bake/core/Angle.h"
#include "bake/core/Error.h"
#include "bake/core/Spread.h"

#include <cmath>
#include <span>

namespace bake {
namespace {

/// Stops without an offset are spread evenly between their neighbours.
std::string svgOfStops(std::span<const std::string> stops) {
    if (stops.size() < 2) fail("a gradient needs two colours");
    std::vector<std::optional<double>> offsets;
    for (const auto& stop : stops) {
        const auto parts = words(stop);
        if (parts.size() < 2) {
            offsets.emplace_back();
        } else {
            // Both "40%" and "0.4" become 0.4.
            offsets.push_back(toNumber(replaceAll(parts[1], "%", "")) / (parts[1].ends_with('%') ? 100 : 1));
        }
    }
    const auto spread = spreadEvenly(offsets);
    std::string svg;
    for (size_t i = 0; i < stops.size(); ++i) {
        svg += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", spread[i], words(stops[i]).front());
    }
    return svg;
}

std::string direction(double degrees) {
    // 0 degrees runs from top to bottom, (.5, 0) to (.5, 1), and 90 degrees from left to right.
    const double dx = std::sin(toRadians(degrees)) / 2, dy = std::cos(toRadians(degrees)) / 2;
    return fmt::format(R"(x1="{:f}" y1="{:f}" x2="{:f}" y2="{:f}")", .5 - dx, .5 - dy, .5 + dx, .5 + dy);
}

std::string focus(const std::vector<double>& point) {
    // The circle stays centred while the focus moves: a focus at (0, 0) lies .707 from the centre,
    // so the radius grows to .807.
    if (point.size() != 2) fail("\"at\" takes two numbers");
    // A spot outside the circle would leave most of the shape unpainted.
    const double radius = std::max(.5, std::hypot(point[0] - .5, point[1] - .5) + .1);
    return fmt::format(R"(cx=".5" cy=".5" fx="{}" fy="{}" r="{}")", point[0], point[1], radius);
}

} // namespace

std::string svgOfGradient(const Call& paint, std::string_view id, const std::optional<Box>& box) {
    std::span stops = paint.arguments;
    const std::string first = stops.empty() ? "" : stops.front();
    std::string geometry = paint.name == "linear" ? direction(0) : focus({.5, .5});
    if (first.ends_with("deg") || first.starts_with("at ")) {
        geometry = first.ends_with("deg") ? direction(toNumber(replaceAll(first, "deg", "")))
                                          : focus(toNumbers(first.substr(3)));
        stops = stops.subspan(1);
    }
    if (box) {
        // A box at (10, 20) of 100 x 50 takes the centre (.5, .5) to (60, 45).
        geometry += fmt::format(R"svg( gradientUnits="userSpaceOnUse" gradientTransform="matrix({} 0 0 {} {} {})")svg",
                                box->width, box->height, box->x, box->y);
    }
    return fmt::format(R"(<{0}Gradient id="{1}" {2}>{3}</{0}Gradient>)", paint.name, id, geometry, svgOfStops(stops));
}

} // namespace bake
