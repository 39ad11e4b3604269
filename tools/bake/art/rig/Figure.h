#pragma once

#include "bake/art/Declaration.h"
#include "bake/art/picture/Svg.h"
#include "bake/art/rig/Anatomy.h"
#include "engine/animation/Rig.h"

namespace bake {

/// A `<rig>` turned into the engine's rig and its pictures. A skin has no looks until it is drawn.
class Figure {
public:
    Figure(const Declaration& declaration, const Catalog& catalog);

    /// `density` is pixels of the pictures for each pixel of the game.
    void drawSkin(size_t skin, double density);
    /// Draws every skin at the rig's own resolution, and settles its box.
    void complete();

    const engine::Rig& rig() const { return model; }
    const std::vector<Cutout>& pictures() const { return cutouts; }

private:
    void buildBonesAndMotions();
    engine::Rig::Look drawLook(const std::string& svg, Pair pivot, double density);
    /// A box of the drawing in the game's coordinates, counted from a pivot.
    engine::Rect toRect(const Box& box, Pair pivot) const;
    engine::Rect restBounds() const;

    const Declaration& declaration;
    const Catalog& catalog;
    Anatomy anatomy;
    double scale;
    engine::Rig model;
    std::vector<Cutout> cutouts;
    std::map<std::string, size_t> pictureBySvg;
};

} // namespace bake
