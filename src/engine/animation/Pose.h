#pragma once

#include "engine/animation/Rig.h"

namespace engine {

/// The state of a rig's bones at one moment. Kept between frames, it allocates nothing.
class Pose {
public:
    /// A bone as it appears, its ancestors included.
    struct Placed {
        Affine transform;
        float opacity = 1, red = 1, green = 1, blue = 1;
    };

    /// Takes a motion's pose at a frame; without a motion, the rest pose.
    void sample(const Rig& rig, const Motion* motion, float frame);
    /// Moves part of the way back to an earlier pose of the same rig. The looks stay as they are.
    void blendFrom(const Pose& earlier, float earlierShare);

    /// Calls `show(bone, look, placed)` for everything visible, from back to front.
    /// `looksOf(bone)` gives a bone's looks in the skin it wears.
    template <class LooksOf, class Show>
    void forEachPicture(const Rig& rig, LooksOf looksOf, Show show) {
        place(rig);
        for (const size_t bone : rig.drawOrder) {
            const std::vector<Rig::Look>& looks = looksOf(bone);
            const float index = states[bone][Channel::Look];
            if (placed[bone].opacity <= 0 || index < 0 || index >= static_cast<float>(looks.size())) continue;
            const Rig::Look& look = looks[static_cast<size_t>(index)];
            if (look.target.width > 0) show(rig.bones[bone], look, placed[bone]);
        }
    }

private:
    void place(const Rig& rig);

    std::vector<ChannelValues> states;
    std::vector<Placed> placed;
};

} // namespace engine
