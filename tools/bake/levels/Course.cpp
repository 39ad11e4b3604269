/*
 * Derives orderings, counts and running time from a Course without changing it. seconds, and
 * summary through it, dereference kind, so the kind must be set before either is called.
 */
#include "bake/levels/Course.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake::levels {

// With picture "tree" and variant "size", a size of 3 gives "tree3"; without that property the
// name stays "tree".
std::string Layer::pictureOf(const Properties& properties) const {
    const auto value = properties.find(variant);
    return value == properties.end() ? picture : picture + std::to_string(value->second);
}

std::vector<std::string> Course::layersBackToFront() const {
    std::vector<std::string> names;
    for (const auto& [name, layer] : layers) names.push_back(name);
    // The names leave the map in alphabetical order, and a stable sort keeps that order among
    // layers of equal z.
    std::ranges::stable_sort(names, {}, [&](const std::string& name) { return layers.at(name).z; });
    return names;
}

std::vector<Placement> Course::select(const std::function<bool(const Placement&)>& test) const {
    std::vector<Placement> chosen;
    std::ranges::copy_if(placements, std::back_inserter(chosen), test);
    std::ranges::stable_sort(chosen, {}, [](const Placement& p) { return p.position.x; });
    return chosen;
}

std::vector<Placement> Course::placementsOf(const std::string& layer) const {
    return select([&](const Placement& p) { return p.layer == layer; });
}

int Course::count(const std::string& layer) const {
    return static_cast<int>(std::ranges::count(placements, layer, &Placement::layer));
}

double Course::seconds() const {
    // A level starts 640 px in and stops scrolling a screen before its end; a chunk is run from edge to edge.
    const int unscrolled = kind->isChunk ? 0 : 640 + 1280;
    // Speed counts pixels a frame, at 60 frames a second: 135 columns at speed 7 take (8640 -
    // 1920) / 7 / 60 = 16 seconds.
    return (columns * kTileWidth - unscrolled) / speed / 60;
}

std::string Course::summary() const {
    std::string text = fmt::format("{} columns, {:.0f} seconds", columns, seconds());
    for (const auto& [name, layer] : layers)
        if (layer.is("counted") && count(name) > 0) text += fmt::format(", {} {}", count(name), name);
    return text;
}

} // namespace bake::levels
