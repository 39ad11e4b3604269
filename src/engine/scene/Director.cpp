/*
 * Turns the host's frame calls into the life of a scene. A step drains posted work, delivers HTTP
 * answers, moves a scene change along, hands out keys and then advances the nodes. A requested
 * scene only waits in a field until a step reaches changeScene, so callbacks can ask for one in
 * the middle of a walk. The walks first gather counted references into a shared list, and removed
 * nodes are held until the step ends.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Action.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

Director& Director::get() {
    // Never destroyed: nodes held by the game's statics may still reach it while the process exits.
    static Director& director = *new Director;
    return director;
}

void Director::replaceScene(Ref<Node> newScene, float fadeSeconds) {
    next = std::move(newScene);
    nextFadeSeconds = fadeSeconds;
}

void Director::post(std::function<void()> work) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(work));
}

void Director::setSuspended(bool value) {
    // Latched, so that a resume followed by another suspend before the next step is still
    // remembered.
    hasJustResumed |= suspended && !value;
    suspended = value;
}

void Director::step(float seconds) {
    runPostedWork();
    if (suspended || ended) return;
    // Time spent in the background is never caught up.
    if (std::exchange(hasJustResumed, false)) seconds = kFrameSeconds;

    ++frameCount;
    HttpClient::get().deliverAnswers();
    changeScene(seconds);
    deliverKeys();
    advanceNodes(fade.outgoing, seconds, false);
    advanceNodes(scene, seconds, true);
    // The member is emptied before the nodes die, so a destructor that removes further nodes
    // appends to a fresh list.
    std::exchange(removed, {}).clear();
}

void Director::runPostedWork() {
    std::unique_lock lock(postedMutex);
    // Taking the whole list and dropping the lock lets an item call post itself without a
    // deadlock; what it adds runs in the next step.
    const auto work = std::exchange(posted, {});
    lock.unlock();
    for (const auto& item : work) item();
}

void Director::changeScene(float seconds) {
    if (next) {
        // A fade that is overtaken never ends: its scene leaves without having started.
        if (fade.outgoing) fade.outgoing->setRunning(false);
        // The inner exchange takes the waiting scene, the outer one yields the old scene, which is
        // null the first time.
        fade = {.outgoing = std::exchange(scene, std::exchange(next, nullptr)), .duration = nextFadeSeconds};
        scene->setRunning(true);
        if (!fade.isActive()) finishTransition();
    } else if (fade.isActive()) {
        fade.elapsed += seconds;
        if (Action::hasReached(fade.elapsed, fade.duration)) finishTransition();
    }
}

void Director::finishTransition() {
    if (fade.outgoing) {
        fade.outgoing->setRunning(false);
        fade.outgoing->cleanUpSubtree();
    }
    // Cleared first, so that onEntered callbacks run with the fade already over.
    fade = {};
    scene->announceEntered();
}

void Director::deliverKeys() {
    for (const auto [key, isDown] : keys.takeEvents()) {
        if (keyObserver) keyObserver(key, isDown);
        // Tested for each event: once a handler asks for a new scene, the frame's remaining events
        // reach only the observer.
        if (!scene || isInTransition()) continue;
        gatherKeyListeners(*scene);
        for (const auto& node : std::exchange(gathered, {})) {
            // An earlier listener may have removed this node.
            if (!node->running) continue;
            if (isDown)
                node->onKeyPressed(key);
            else
                node->onKeyReleased(key);
        }
    }
}

void Director::gatherKeyListeners(Node& node) {
    if (node.listensToKeys) gathered.emplace_back(&node);
    for (const auto& child : node.children) gatherKeyListeners(*child);
}

void Director::gatherBusyNodes(Node& node) {
    if (node.animated || node.isUpdateScheduled || !node.actions.empty() || !node.timers.empty())
        gathered.emplace_back(&node);
    for (const auto& child : node.children) gatherBusyNodes(*child);
}

void Director::advanceNodes(Node* root, float seconds, bool withUpdates) {
    if (!root) return;
    gatherBusyNodes(*root);
    const auto isAwake = [](const Node* node) { return node->running && !node->paused; };

    for (const auto& node : gathered) node->advance(node->actions, seconds);
    for (const auto& node : gathered)
        if (node->animated && isAwake(node)) node->animate(seconds);
    for (const auto& node : gathered) {
        // Tested before each node, so a callback that asks for a new scene spares the nodes after
        // it.
        if (!withUpdates || next) break;
        if (node->isUpdateScheduled && isAwake(node)) node->onFrame(seconds);
        node->advance(node->timers, seconds);
    }
    gathered.clear();
}

void Director::draw(Renderer& renderer) {
    // A quarter into a fade, progress 0.25 shows the outgoing scene under half darkness; at 0.5
    // the picture is black and the scenes swap.
    const double progress = fade.isActive() ? fade.elapsed / fade.duration : 1;
    if (Node* shown = progress < 0.5 ? fade.outgoing : scene) shown->visit(renderer, {});

    const int darkness = static_cast<int>(kOpaque * (1 - std::abs(2 * progress - 1)));
    if (darkness > 0) renderer.drawPatch({}, {.color = kBlack, .opacity = darkness}, {.target = {{}, kScreenSize}});
}

void Director::shutDown() {
    for (Node* root : {fade.outgoing.get(), scene.get()})
        if (root) root->setRunning(false);
    fade = {};
    scene = nullptr;
    next = nullptr;
    std::exchange(removed, {}).clear();
}

} // namespace engine
