#pragma once

#include "engine/scene/Keyboard.h"
#include "engine/scene/Node.h"

#include <mutex>

namespace engine {

constexpr int kFramesPerSecond = 60;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// Runs the scene. A host feeds it keys and calls `step` sixty times a second, and `draw` whenever it wants a picture;
/// stepping needs neither a GL context nor a sound device.
class Director {
public:
    static Director& get();

    /// Shows `scene` from the next frame on, at once or fading through black. From this call on the old scene gets no
    /// updates and no keys, though its actions and animations play on while it is seen.
    void replaceScene(Ref<Node> scene, float fadeSeconds = 0);
    /// The scene that is running or fading in.
    Node* getScene() const { return scene; }
    /// A replacement is waiting for the next frame or is fading.
    bool isInTransition() const { return next || fade.isActive(); }

    /// One frame: posted work and HTTP answers, the scene change, keys, then actions, animations and updates.
    void step(float seconds = kFrameSeconds);
    void draw(Renderer& renderer);
    std::uint64_t getFrameCount() const { return frameCount; }

    Keyboard& keyboard() { return keys; }
    /// Hears every key event, whatever the scene is doing.
    void setKeyObserver(std::function<void(Key, bool isDown)> observer) { keyObserver = std::move(observer); }

    /// Runs `work` on the main thread before the next frame, in order. Any thread may call this.
    void post(std::function<void()> work);

    /// While suspended (the application is in the background) a step only runs posted work.
    void setSuspended(bool value);
    bool isSuspended() const { return suspended; }

    /// Asks the host to leave its loop.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }
    /// Drops every scene; hosts call it before they close the window.
    void shutDown();

private:
    friend class Node;

    struct Fade {
        Ref<Node> outgoing;
        double elapsed = 0;
        double duration = 0;
        bool isActive() const { return duration > 0; }
    };

    Director() = default;
    void runPostedWork();
    void changeScene(float seconds);
    void finishTransition();
    void deliverKeys();
    void advanceNodes(Node* root, float seconds, bool withUpdates);
    void gatherBusyNodes(Node& node);
    void gatherKeyListeners(Node& node);

    Ref<Node> scene;
    Ref<Node> next;
    float nextFadeSeconds = 0;
    Fade fade;
    std::vector<Ref<Node>> gathered;
    std::vector<Ref<Node>> removed; ///< kept until the frame ends, so that no pointer dangles within it

    Keyboard keys;
    std::function<void(Key, bool)> keyObserver;

    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;

    std::uint64_t frameCount = 0;
    bool suspended = false;
    bool hasJustResumed = false;
    bool ended = false;
};

} // namespace engine
