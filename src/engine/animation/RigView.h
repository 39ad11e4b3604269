#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/Pose.h"

#include <map>
#include <memory>

namespace engine {

class Renderer;
struct DrawState;
struct RigData;

/// One node's showing of a shared rig: its skin, its motion and, only while it is being drawn, its pose.
/// Without a rig it shows nothing and plays nothing.
class RigView {
public:
    explicit RigView(std::shared_ptr<const RigData> rig) : rig(std::move(rig)) {}

    const RigData* data() const { return rig.get(); }
    Rect box() const;
    const Playhead& playhead() const { return current; }

    /// Starts a motion, blending into it from the present pose over `mixSeconds`. Null goes back to the rest pose.
    void play(const Motion* motion, bool loop, float mixSeconds = 0);
    void stop() { current.isPlaying = false; }
    /// Says whether the motion reached its end.
    bool advance(float seconds);

    /// One that the rig lacks is a fault.
    void setSkin(std::string_view name);
    bool borrowSlot(std::string_view skinName, std::string_view boneName);

    void draw(Renderer& renderer, const DrawState& state);

private:
    std::shared_ptr<const RigData> rig;
    size_t skin = 0;
    std::map<size_t, const Rig::Skin*> lenders; ///< by bone

    Playhead current;
    Playhead previous; ///< stands still where it was left, and fades out
    float mixLength = 0;
    float mixLeft = 0;

    Pose pose;
    Pose previousPose;
};

} // namespace engine
