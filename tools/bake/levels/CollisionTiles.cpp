#include "bake/levels/CollisionTiles.h"

namespace bake::levels {
namespace {

constexpr const char* kSolid = "physical_1";
constexpr const char* kLandOnly = "physical_2";
constexpr const char* kDeadly = "physical_3";

void layRow(Course& course, const char* layer, const Stretch& row) {
    for (int column = row.column; column < row.end(); ++column)
        course.placements.push_back({layer, {1.0 * column * kTileWidth, (row.top - 1.0) * kTileHeight}});
}

} // namespace

void layCollisionTiles(Course& course) {
    for (const Stretch& ledge : course.ledges) layRow(course, kLandOnly, ledge);
    if (course.kind->isBonus) {
        // The bonus stage reads no other layer, and any tile it touches lifts her onto its top: one row only.
        for (const Stretch& ground : course.grounds) layRow(course, kLandOnly, ground);
        return;
    }

    // Every tile is a node in the run, so only those that she can touch are laid.
    Stretch before{.top = course.grid.base};
    for (const Stretch& ground : course.grounds) {
        layRow(course, kSolid, ground);
        const int foot = before.end() == ground.column ? before.top : course.grid.deadly;
        for (int top = ground.top - 1; top > foot; --top) layRow(course, kSolid, {ground.column, 1, top});
        before = ground;
    }
    // Under the ground too: after a transform she passes through walls, and must not fall for ever.
    layRow(course, kDeadly, {0, course.columns, course.grid.deadly});
}

} // namespace bake::levels
