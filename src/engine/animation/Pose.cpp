/*
 * Computes a rig's pose in steps: `sample` fills the bones' own states, `blendFrom` may mix in an
 * earlier pose, and `place` combines them with their ancestors for drawing. `sample` has to come
 * first, as it sizes the states.
 */
#include "engine/animation/Pose.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Pose::sample(const Rig& rig, const Motion* motion, float frame) {
    states.resize(rig.bones.size());
    // Starting from rest resets channels that the motion has no track for.
    std::ranges::transform(rig.bones, states.begin(), &Rig::Bone::rest);
    if (!motion) return;
    for (const Track& track : motion->tracks) states[track.target][track.channel] = track.valueAt(frame);
}

void Pose::blendFrom(const Pose& earlier, float earlierShare) {
    for (size_t bone = 0; bone < states.size(); ++bone) {
        ChannelValues& state = states[bone];
        ChannelValues from = earlier.states[bone];
        // A look is an index, so equal values keep the blend from making a fraction of it.
        from[Channel::Look] = state[Channel::Look];
        // The short way round: a somersault that has just ended must not unwind.
        const float turn = std::remainder(from[Channel::Rotation] - state[Channel::Rotation], 360.0f);
        // From 350 to 10 the turn is -20, so the blend starts at -10 rather than 350.
        from[Channel::Rotation] = state[Channel::Rotation] + turn;
        for (size_t i = 0; i < state.values.size(); ++i) {
            state.values[i] += (from.values[i] - state.values[i]) * earlierShare;
        }
    }
}

void Pose::place(const Rig& rig) {
    using enum Channel;
    placed.resize(rig.bones.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        const Rig::Bone& bone = rig.bones[i];
        const ChannelValues& state = states[i];
        // Bone 0 is the root. Other bones must come after their parents, whose placement is read
        // here.
        const Placed parent = i == 0 ? Placed{} : placed[bone.parent];
        const auto share = [&](Channel channel) { return std::clamp(state[channel], 0.0f, 1.0f); };
        const Affine local =
            Affine::from(bone.position + Vec2{state[X], state[Y]}, state[Rotation], {state[ScaleX], state[ScaleY]});
        placed[i] = {parent.transform * local, parent.opacity * share(Opacity), parent.red * share(Red),
                     parent.green * share(Green), parent.blue * share(Blue)};
    }
}

} // namespace engine
