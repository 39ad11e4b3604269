/*
 * Shows a shared rig for one node. Playing and advancing only change playheads and the remaining
 * mix time; drawing samples the pose afresh from them and sends the renderer a patch for each
 * picture placed. The chosen skin and the bones lent by other skins decide which looks are drawn.
 */
#include "engine/animation/RigView.h"

#include "engine/animation/RigData.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace engine {

Rect RigView::box() const {
    return rig ? rig->box : Rect{};
}

void RigView::play(const Motion* motion, bool loop, float mixSeconds) {
    // Only the current playhead is advanced later, so the mix fades out a still frame. With a mix
    // time of 0 the old motion is not sampled at all.
    previous = std::exchange(current, {.motion = motion, .loops = loop});
    mixLeft = mixLength = mixSeconds;
    if (motion && !motion->skin.empty()) setSkin(motion->skin);
}

bool RigView::advance(float seconds) {
    mixLeft = std::max(0.0f, mixLeft - seconds);
    return current.advance(seconds);
}

void RigView::setSkin(std::string_view name) {
    if (!rig) return;
    const Rig::Skin* found = findNamed(rig->skins, name);
    if (!found) return reportFault(rig->file, fmt::format("no skin \"{}\"", name));
    // Skins are kept by number, here the distance from the first. Changing the skin also drops
    // every borrowed slot.
    skin = found - rig->skins.data();
    lenders.clear();
}

bool RigView::borrowSlot(std::string_view skinName, std::string_view boneName) {
    if (!rig) return false;
    const Rig::Skin* lender = findNamed(rig->skins, skinName);
    const Rig::Bone* bone = findNamed(rig->bones, boneName);
    if (!lender || !bone) return false;
    // Points into the rig, which this view keeps alive. A second loan for the same bone replaces
    // the first.
    lenders[bone - rig->bones.data()] = lender;
    return true;
}

void RigView::draw(Renderer& renderer, const DrawState& state) {
    if (!rig || state.opacity == 0) return;
    pose.sample(*rig, current.motion, current.frame);
    if (mixLeft > 0) {
        previousPose.sample(*rig, previous.motion, previous.frame);
        // The old pose's share falls from 1 to 0: with 0.1 of 0.4 seconds left it is 0.25.
        pose.blendFrom(previousPose, mixLeft / mixLength);
    }
    const auto looksOf = [&](size_t bone) -> auto& {
        const auto lender = lenders.find(bone);
        return (lender != lenders.end() ? *lender->second : rig->skins[skin]).looks[bone];
    };
    pose.forEachPicture(*rig, looksOf, [&](const Rig::Bone& bone, const Rig::Look& look, const Pose::Placed& placed) {
        const RigData::Picture& picture = rig->pictures[look.picture];
        const DrawState boneState{state.transform * placed.transform,
                                  modulate(state.color, colorOfShares(placed.red, placed.green, placed.blue)),
                                  modulate(state.opacity, levelOfShare(placed.opacity))};
        renderer.drawPatch({picture.page, bone.isAdditive ? Blend::Additive : Blend::Normal}, boneState,
                           {look.target, picture.source});
    });
}

} // namespace engine
