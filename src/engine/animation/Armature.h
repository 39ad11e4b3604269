#pragma once

#include "engine/animation/RigView.h"
#include "engine/scene/Node.h"

namespace engine {

/// A rig that plays one animation at a time, read from an ".ExportJson" file.
///
/// Its content size is the rig's fixed box. By default the rig's origin stands at the node's position; an anchor set
/// later is a fraction of the box. Children count from the rig's origin. A missing or broken file gives an empty node
/// and a fault, and its animations complete at once, so nothing waits on it for ever.
class Armature : public Node {
public:
    explicit Armature(std::string_view file);
    ~Armature() override;

    /// Starts an animation from its beginning. One that the rig lacks is a fault.
    void play(int index, bool loop);
    void play(std::string_view name, bool loop);
    /// Holds the present pose, and counts as complete.
    void stop();

    /// True before anything was played, after `stop` and at the end of a single play; never while looping.
    bool isComplete() const;
    /// Sixtieths of a second into the current animation.
    int getFrameIndex() const;
    /// The length of the current animation, in the same unit.
    int getFrameCount() const;
    /// Empty before anything was played.
    std::string_view getAnimationName() const;

    /// Forgets the loaded files. Armatures that exist keep their data.
    static void clearCache();

    Rect getLocalBounds() const override;

protected:
    void animate(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    Vec2 getPivot() const override;

private:
    RigView view;
};

} // namespace engine
