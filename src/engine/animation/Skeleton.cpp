/*
 * A scene node that plays a rig's animations one after another through a RigView. A request starts
 * at once or waits in the queue, and every start looks up the mix time for its pair of motions and
 * raises startCount. Each animated step advances the view first and then tells the listeners what
 * was passed. As a listener may start another animation in the middle of this, startCount is
 * compared before each further step.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/RigData.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Takes a copy, because a listener may replace itself.
void tell(Skeleton::Listener listener, std::string_view name) {
    if (listener) listener(name);
}

} // namespace

Skeleton::Data Skeleton::load(std::string_view jsonFile, std::string_view atlasFile, float scale) {
    return {RigData::loadSkeleton(jsonFile, atlasFile), scale};
}

Skeleton::Skeleton(Data data) : view(std::move(data.rig)), loadScale(data.scale) {
    // The bounds need the view and the scale, so both are initialised before this.
    setContentSize(Skeleton::getLocalBounds().size());
    setAnimated(true);
}

Skeleton::~Skeleton() = default;

const Motion* Skeleton::findMotion(std::string_view name) const {
    return view.data() ? view.data()->findMotion(name) : nullptr;
}

void Skeleton::setAnimation(std::string_view name, bool loop) {
    const Motion* motion = findMotion(name);
    if (!motion) return;
    // An unknown name has returned by now, leaving the current animation and the queue as they
    // were.
    queue.clear();
    start({motion, loop});
}

void Skeleton::addAnimation(std::string_view name, bool loop) {
    const Motion* motion = findMotion(name);
    if (!motion) return;
    queue.push_back({motion, loop});
    // When nothing plays, no end will come to start the queue, so it is started here.
    if (!view.playhead().isPlaying) startQueued();
}

void Skeleton::start(Request request) {
    // Must come before play, which replaces the motion that the pair begins with.
    const auto mix = mixes.find({view.playhead().motion, request.motion});
    view.play(request.motion, request.loop, mix != mixes.end() ? mix->second : 0);
    ++startCount;
}

void Skeleton::startQueued() {
    if (queue.empty()) return;
    start(queue.front());
    queue.erase(queue.begin());
}

std::string_view Skeleton::getAnimationName() const {
    return view.playhead().name();
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    // The order counts: a time set from one to the other is not used on the way back.
    mixes[{findMotion(from), findMotion(to)}] = seconds;
}

void Skeleton::setSkin(std::string_view name) {
    view.setSkin(name);
}

bool Skeleton::borrowSlot(std::string_view skin, std::string_view slot) {
    return view.borrowSlot(skin, slot);
}

Affine Skeleton::rigTransform() const {
    // Flipping mirrors about the rig's origin: at scale 0.5 and flipped in x, (10, 0) lands on
    // (-5, 0).
    return {.a = flippedX ? -loadScale : loadScale, .d = flippedY ? -loadScale : loadScale};
}

Rect Skeleton::getLocalBounds() const {
    return rigTransform().apply(view.box());
}

void Skeleton::animate(float seconds) {
    // A copy, because advancing moves the playhead and a listener may replace the motion.
    const Playhead before = view.playhead();
    const bool hasEnded = view.advance(seconds);
    if (!before.isPlaying) return;

    // Once a listener has started another animation, nothing more of this one is told.
    const auto isStillCurrent = [this, count = startCount] { return count == startCount; };
    const auto tellEvents = [&](float from, float until) {
        for (const Motion::Event& event : before.motion->events) {
            // The start counts and the end does not, so steps from 3 to 5 and from 5 to 7 tell an
            // event at frame 5 once.
            if (event.frame >= from && event.frame < until && isStillCurrent()) tell(eventListener, event.name);
        }
    };
    if (!hasEnded) return tellEvents(before.frame, view.playhead().frame);

    // The extra 1 takes in the last frame itself: with 30 frames, an event at 30 is still told.
    tellEvents(before.frame, before.motion->frames + 1);
    if (isStillCurrent()) tell(completeListener, before.name());
    if (isStillCurrent()) startQueued();
    // The part of the new round already played. If a queued animation has just started, startCount
    // has changed and nothing is told.
    if (before.loops) tellEvents(0, view.playhead().frame);
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
    view.draw(renderer, {state.transform * rigTransform(), state.color, state.opacity});
}

} // namespace engine
