/*
 * Lays out frames of a rig in a grid of equal cells. drawSheet completes a Figure, lets shotsOf
 * choose the moments, and takes one view that holds the box and the bounds of all shots, so that
 * zoom and origin are the same in each cell. A cell is then built in layers: background, figure,
 * marks. The view and the marks use y downward, the rig's box y upward.
 */
#include "bake/art/rig/Sheet.h"

#include "bake/art/picture/Placement.h"
#include "bake/art/rig/Shot.h"
#include "bake/art/text/Typeface.h"
#include "bake/core/Catalog.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int kFramesPerAnimation = 8;
constexpr double kSheetWidth = 1760;
constexpr double kLargestZoom = 2;
constexpr double kCaptionHeight = 18;

// Gives eight shots for each chosen animation, or a single shot at rest if the rig has no
// animations and none was asked for. drawSheet's grid relies on those counts.
std::vector<Shot> shotsOf(const Declaration& source, const engine::Rig& rig, const SheetOptions& options) {
    std::vector<std::string> names;
    for (const auto& motion : rig.motions) names.push_back(motion.name);
    if (!options.animation.empty() || names.empty()) names = {options.animation};

    std::vector<Shot> shots;
    for (const auto& name : names) {
        Shot shot = findShot(rig, name, options.skin, 0);
        if (!shot.motion) return {shot};
        // Looked up by the name of the motion found, because the option may have been an index.
        const auto element = source.element.find_child_by_attribute("animation", "name", shot.motion->name.c_str());
        // A loop's last frame is its first again.
        const int steps = flagOf(element, "loop", true) ? kFramesPerAnimation : kFramesPerAnimation - 1;
        for (int i = 0; i < kFramesPerAnimation; ++i) {
            // A loop of 40 frames is shown at 0, 5 and so on to 35; without a loop, 35 frames are
            // shown at 0, 5 and so on to 35, the end included.
            shot.frame = std::round(shot.motion->frames * static_cast<float>(i) / static_cast<float>(steps));
            shots.push_back(shot);
        }
    }
    return shots;
}

// The leading number is the motion's index, which findShot accepts in place of a name.
std::string captionOf(const engine::Rig& rig, const Shot& shot) {
    if (!shot.motion) return "rest";
    return fmt::format("{} {}  {}/{}", shot.motion - rig.motions.data(), shot.motion->name, shot.frame,
                       shot.motion->frames);
}

std::string svgOfMarks(const Box& box, Pair origin, double zoom, const std::string& caption) {
    return fmt::format(R"svg(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="#7f7" opacity=".7"/>)svg"
                       R"svg(<path d="M{},{} m-6,0 h12 m-6,-6 v12" stroke="#f33" stroke-width="2"/>)svg"
                       R"svg(<path d="{}" transform="translate(4 10)" fill="#fff"/>)svg",
                       origin.x + box.x * zoom, origin.y + box.y * zoom, box.width * zoom, box.height * zoom, origin.x,
                       origin.y, shapeText(caption, 13).path);
}

} // namespace

Image drawSheet(const Catalog& catalog, const std::string& resource, const SheetOptions& options) {
    const Declaration& source = findDeclaration(catalog, resource, {"rig"});
    catalog.hashOf(catalog.at(resource)); // fails on a rig that is placed inside itself
    Figure figure(source, catalog);
    figure.complete();
    const engine::Rig& rig = figure.rig();
    const auto shots = shotsOf(source, rig, options);

    const Box box{rig.box.x, -rig.box.top(), rig.box.width, rig.box.height};
    // The square around the origin keeps the cross in view and the view's size above zero, as the
    // zoom divides by it.
    Box view = box.united(Box().grown(8));
    for (const Shot& shot : shots) view = view.united(boundsOf(rig, shot));
    const int count = static_cast<int>(shots.size());
    // One animation gives 8 shots in 2 rows of 4, three give 24 in 3 rows of 8, and a lone rest
    // shot gets one column. The division into rows below therefore leaves no remainder.
    const int columns = std::min(count, count > kFramesPerAnimation ? kFramesPerAnimation : kFramesPerAnimation / 2);
    // A view may be 1.5 times as tall as its column is wide before height limits it. With 8
    // columns of 220 pixels, a view of 100 by 300 gets 220 / 200 = 1.1.
    const double zoom = std::min(kLargestZoom, kSheetWidth / columns / std::max(view.width, view.height / 1.5));
    const int width = static_cast<int>(view.width * zoom) + 4;
    const int height = static_cast<int>(view.height * zoom + kCaptionHeight) + 4;
    const Box cellBox{0, 0, 1.0 * width, 1.0 * height};
    // Puts the view's left edge 2 pixels into the cell and its top just under the caption.
    const Pair origin{2 - view.x * zoom, kCaptionHeight - view.y * zoom};

    Image sheet(width * columns, height * (count / columns));
    for (int i = 0; i < count; ++i) {
        Image cell =
            renderSvg(R"(<rect width="100%" height="100%" fill="#4a5578" stroke="#223"/>)", cellBox, width, height);
        paintShot(cell, figure, shots[i], origin, zoom);
        cell.paste(renderSvg(svgOfMarks(box, origin, zoom, captionOf(rig, shots[i])), cellBox, width, height), 0, 0);
        sheet.paste(cell, i % columns * width, i / columns * height);
    }
    return sheet;
}

} // namespace bake
