/*
 * Builds the engine's rig from the parts and skins that Anatomy has read, and cuts out its
 * pictures. The constructor settles the bones, motions, draw order and empty skins; drawSkin fills
 * in the looks later, directly or through complete, which measures the box last because that
 * depends on the drawn looks. An index into the anatomy's parts is also the index of the bone. The
 * drawing's y points down and the model's up, so positions pass through toRect.
 */
#include "bake/art/rig/Figure.h"

#include "bake/art/motion/Motions.h"
#include "bake/art/picture/Drawing.h"
#include "bake/art/rig/Shot.h"
#include "bake/core/Error.h"
#include "bake/core/Strings.h"

#include <numeric>

namespace bake {

// Keeps references to both arguments, which must outlive the figure because drawLook still uses
// them.
Figure::Figure(const Declaration& declaration, const Catalog& catalog)
    : declaration(declaration), catalog(catalog), anatomy(declaration.element),
      scale(numberOf(declaration.element, "scale", 1)) {
    allowAttributes(declaration.element, "out also origin box scale resolution");
    buildBonesAndMotions();

    model.drawOrder.resize(anatomy.parts.size());
    std::iota(model.drawOrder.begin(), model.drawOrder.end(), 0);
    // Sorting isn't stable, so arrival settles equal z: parts with z 0, 1, 0 and arrivals 0, 1, 2
    // are drawn as 0, 2, 1.
    std::ranges::sort(model.drawOrder, {}, [&](size_t i) {
        return std::pair(numberOf(anatomy.parts[i].element, "z", 0), anatomy.parts[i].arrival);
    });

    for (const auto& skin : anatomy.skins) {
        model.skins.push_back({skin.name, std::vector<std::vector<engine::Rig::Look>>(model.bones.size())});
    }
    for (const auto& motion : model.motions) {
        if (!motion.skin.empty() && !engine::findNamed(model.skins, motion.skin))
            fail("there is no skin {}", motion.skin);
    }
}

void Figure::buildBonesAndMotions() {
    Cast cast{.unit = {scale, -scale}};
    for (const auto& part : anatomy.parts) {
        Cast::Member member{.name = part.name, .looks = anatomy.modelOf(part).looks};
        within(part.name, [&] { cast.readRest(member, part.element); });
        cast.members.push_back(member);
        // A box without size turns toRect into a plain conversion of the offset between two
        // pivots.
        const engine::Vec2 position = toRect({part.pivot.x, part.pivot.y}, anatomy.parts[part.parent].pivot).origin();
        model.bones.push_back(
            {part.name, part.parent, position, member.rest, textOf(part.element, "blend", "") == "add"});
    }
    model.motions = compileMotions(declaration.element, cast);
}

// Appends, so draw a skin once. A look without a picture is pushed too, which keeps the look
// indices the same in all skins.
void Figure::drawSkin(size_t skin, double density) {
    for (size_t bone = 0; bone < anatomy.parts.size(); ++bone) {
        const auto& part = anatomy.modelOf(anatomy.parts[bone]);
        for (const auto& look : part.looks) {
            const std::string svg = anatomy.svgOf(anatomy.skins[skin], part, look);
            model.skins[skin].looks[bone].push_back(
                within(part.name, [&] { return drawLook(svg, part.pivot, density); }));
        }
    }
}

// Equal SVG shares one picture. The key leaves out the density, so a later call with another
// density gets the picture already made.
engine::Rig::Look Figure::drawLook(const std::string& svg, Pair pivot, double density) {
    if (svg.empty()) return {};
    if (!pictureBySvg.contains(svg)) {
        const Cutout cutout = Drawing(svg, declaration, catalog, density * scale).cutOut();
        if (cutout.box.isEmpty()) return {};
        pictureBySvg[svg] = cutouts.size();
        cutouts.push_back(cutout);
    }
    const size_t picture = pictureBySvg[svg];
    return {picture, toRect(cutouts[picture].box, pivot)};
}

void Figure::complete() {
    for (size_t skin = 0; skin < model.skins.size(); ++skin)
        drawSkin(skin, numberOf(declaration.element, "resolution", 1));
    if (!declaration.element.attribute("box")) {
        model.box = restBounds();
        return;
    }
    const auto box = toNumbers(textOf(declaration.element, "box"));
    if (box.size() != 4 || box[2] < 0 || box[3] < 0) fail("a box is x, y, width and height");
    model.box = toRect({box[0], box[1], box[2], box[3]}, anatomy.parts.front().pivot);
}

// Flips the result of boundsOf: y -30 and height 40 have their bottom at 10, which gives a rect
// from -10 up to 30.
engine::Rect Figure::restBounds() const {
    Box bounds = boundsOf(model, {});
    if (bounds.isEmpty()) {
        // An effect may be wholly transparent at rest.
        engine::Rig shown = model;
        for (auto& bone : shown.bones) bone.rest = {};
        bounds = boundsOf(shown, {});
    }
    return {bounds.x, -bounds.bottom(), bounds.width, bounds.height};
}

// With scale 2 and pivot (15, 50), the box 10, 20, 30, 40 becomes -10, -20, 60, 80: its bottom
// edge, 60, lies 10 below the pivot.
engine::Rect Figure::toRect(const Box& box, Pair pivot) const {
    return {(box.x - pivot.x) * scale, (pivot.y - box.bottom()) * scale, box.width * scale, box.height * scale};
}

} // namespace bake
