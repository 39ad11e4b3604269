#pragma once

#include "engine/animation/RigView.h"
#include "engine/scene/Node.h"

namespace engine {

/// A rig with skins, queued and mixed animations and events, read from a JSON file and an atlas.
///
/// The rig's origin stands at the node's position whatever the anchor, and children count from it. Its content size is
/// the rig's fixed box at the scale it was loaded with.
class Skeleton : public Node {
public:
    /// Loaded files, shared by any number of skeletons.
    struct Data {
        std::shared_ptr<const RigData> rig; ///< null, after a fault, gives an empty node
        float scale = 1;
    };
    using Listener = std::function<void(std::string_view name)>;

    static Data load(std::string_view jsonFile, std::string_view atlasFile, float scale);

    explicit Skeleton(Data data);
    ~Skeleton() override;

    /// Starts an animation now and drops those queued. One that the rig lacks is a fault.
    void setAnimation(std::string_view name, bool loop);
    /// Queues an animation for when the current one has completed.
    void addAnimation(std::string_view name, bool loop);
    /// Empty before anything was played.
    std::string_view getAnimationName() const;
    /// Blends over this time whenever `to` follows `from`.
    void setMix(std::string_view from, std::string_view to, float seconds);

    void setSkin(std::string_view name);
    /// Shows in one slot what another skin has there. False if the rig has no such skin or slot.
    bool borrowSlot(std::string_view skin, std::string_view slot);

    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }
    void setFlippedX(bool value) { flippedX = value; }
    void setFlippedY(bool value) { flippedY = value; }

    /// Told the animation's name each time it reaches its end. It may start another.
    void setCompleteListener(Listener listener) { completeListener = std::move(listener); }
    /// Told the name of each event that the animation passes.
    void setEventListener(Listener listener) { eventListener = std::move(listener); }

    Rect getLocalBounds() const override;

protected:
    void animate(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    Vec2 getPivot() const override { return {}; }

private:
    struct Request {
        const Motion* motion;
        bool loop;
    };

    const Motion* findMotion(std::string_view name) const;
    void start(Request request);
    void startQueued();
    Affine rigTransform() const;

    RigView view;
    float loadScale;
    bool flippedX = false;
    bool flippedY = false;
    std::vector<Request> queue;
    std::map<std::pair<const Motion*, const Motion*>, float> mixes;
    unsigned startCount = 0;
    Listener completeListener;
    Listener eventListener;
};

} // namespace engine
