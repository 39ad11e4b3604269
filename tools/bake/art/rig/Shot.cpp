/*
 * Finds, measures and paints a rig at one moment. findShot turns names into a Shot of a motion
 * pointer, a frame and a skin index; boundsOf and paintShot both walk its pictures through
 * forEachPicture, so they see the same pose. The motion pointer points into the rig, which must
 * outlive the shot and keep its motions in place.
 */
#include "bake/art/rig/Shot.h"

#include "bake/core/Error.h"
#include "bake/core/Strings.h"
#include "engine/animation/Pose.h"

namespace bake {
namespace {

using engine::Pose;
using engine::Rig;

// The lambda returns a reference, which spares a copy of the bone's looks. The shot's skin must be
// a valid index into the rig's skins.
template <class Show>
void forEachPicture(const Rig& rig, const Shot& shot, Show show) {
    Pose pose;
    pose.sample(rig, shot.motion, shot.frame);
    pose.forEachPicture(
        rig, [&](size_t bone) -> auto& { return rig.skins[shot.skin].looks[bone]; }, show);
}

// A name wins over an index, so a motion named "2" hides the one at index 2. Text that isn't a
// number becomes -1 and fails the range check.
const engine::Motion* findMotion(const Rig& rig, const std::string& nameOrIndex) {
    if (const auto* motion = engine::findNamed(rig.motions, nameOrIndex)) return motion;
    const double index = tryNumber(nameOrIndex).value_or(-1);
    if (index < 0 || index >= static_cast<double>(rig.motions.size())) fail("there is no animation {}", nameOrIndex);
    return &rig.motions[static_cast<size_t>(index)];
}

} // namespace

Shot findShot(const Rig& rig, const std::string& animation, std::string skin, double frame) {
    Shot shot{animation.empty() ? nullptr : findMotion(rig, animation), static_cast<float>(frame)};
    // A skin asked for comes first, then the motion's own; with neither, the shot keeps skin 0.
    if (skin.empty() && shot.motion) skin = shot.motion->skin;
    if (skin.empty()) return shot;
    const Rig::Skin* found = engine::findNamed(rig.skins, skin);
    if (!found) fail("there is no skin {}", skin);
    shot.skin = found - rig.skins.data();
    return shot;
}

// Stays empty if the pose shows no picture, which Figure::restBounds tests for.
Box boundsOf(const Rig& rig, const Shot& shot) {
    Box bounds;
    forEachPicture(rig, shot, [&](const Rig::Bone&, const Rig::Look& look, const Pose::Placed& placed) {
        const engine::Rect rect = placed.transform.apply(look.target);
        bounds = bounds.united({rect.x, -rect.top(), rect.width, rect.height});
    });
    return bounds;
}

void paintShot(Image& image, const Figure& figure, const Shot& shot, Pair origin, double zoom) {
    constexpr double kSmallestArea = 1e-4; // Cairo refuses a transform that flattens the picture
    forEachPicture(figure.rig(), shot, [&](const Rig::Bone& bone, const Rig::Look& look, const Pose::Placed& placed) {
        const engine::Affine& t = placed.transform;
        // The determinant is the factor by which area changes. A bone scaled to 0 along one axis
        // has 0 here, and just its picture is skipped.
        if (std::abs(t.a * t.d - t.b * t.c) < kSmallestArea) return;
        const Image picture = figure.pictures()[look.picture].image.tinted(placed.red, placed.green, placed.blue);
        const Canvas owner = image.canvas();
        cairo_t* canvas = owner.get();
        // Cairo applies the last transform first: a pixel is scaled into the target, moved to its
        // top left corner, placed by the bone, then zoomed and moved to the origin. The two
        // negative y scales cancel, so the picture stays upright. A picture of 120 by 160 pixels
        // on a target of 60 by 80 is scaled by 0.5 and -0.5.
        cairo_translate(canvas, origin.x, origin.y);
        cairo_scale(canvas, zoom, -zoom);
        const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.tx, t.ty};
        cairo_transform(canvas, &matrix);
        cairo_translate(canvas, look.target.x, look.target.top());
        cairo_scale(canvas, 1.0 * look.target.width / picture.width(), -1.0 * look.target.height / picture.height());
        cairo_set_source_surface(canvas, picture.surface(), 0, 0);
        cairo_set_operator(canvas, bone.isAdditive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        cairo_paint_with_alpha(canvas, placed.opacity);
    });
}

} // namespace bake
