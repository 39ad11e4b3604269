/*
 * Puts a rig into the scene as a node: rig data comes from a cache shared by file name, while the
 * view keeps this node's own playback. The constructor sets the size and anchor from the rig's
 * box, and later calls pass through to the view.
 */
#include "engine/animation/Armature.h"

#include "engine/animation/RigData.h"

namespace engine {
namespace {

auto& cache() {
    static std::map<std::string, std::shared_ptr<const RigData>, std::less<>> rigs;
    return rigs;
}

std::shared_ptr<const RigData> cachedRig(std::string_view file) {
    // `std::less<>` allows a lookup by view without building a string. The loader's result is kept
    // as it is, so a file is not read again until `clearCache`.
    auto found = cache().find(file);
    if (found == cache().end()) found = cache().emplace(file, RigData::loadArmature(file)).first;
    return found->second;
}

/// Where the origin lies in a box, in fractions of it.
Vec2 anchorOfOrigin(const Rect& box) {
    // A box with x -30 and width 120 gives 0.25. An empty side gives 0 instead of a division by
    // zero.
    return {box.width > 0 ? -box.x / box.width : 0, box.height > 0 ? -box.y / box.height : 0};
}

} // namespace

Armature::Armature(std::string_view file) : view(cachedRig(file)) {
    setContentSize(view.box().size());
    setAnchorPoint(anchorOfOrigin(view.box()));
    setAnimated(true);
}

Armature::~Armature() = default;

void Armature::play(int index, bool loop) {
    if (view.data()) view.play(view.data()->findMotion(index), loop);
}

void Armature::play(std::string_view name, bool loop) {
    if (view.data()) view.play(view.data()->findMotion(name), loop);
}

void Armature::stop() {
    view.stop();
}

bool Armature::isComplete() const {
    return !view.playhead().isPlaying;
}

int Armature::getFrameIndex() const {
    return static_cast<int>(view.playhead().frame);
}

int Armature::getFrameCount() const {
    return view.playhead().motion ? static_cast<int>(view.playhead().motion->frames) : 0;
}

std::string_view Armature::getAnimationName() const {
    return view.playhead().name();
}

void Armature::clearCache() {
    cache().clear();
}

Rect Armature::getLocalBounds() const {
    return view.box();
}

void Armature::animate(float seconds) {
    view.advance(seconds);
}

void Armature::draw(Renderer& renderer, const DrawState& state) {
    view.draw(renderer, state);
}

Vec2 Armature::getPivot() const {
    const Rect box = view.box();
    // Zero with the constructor's anchor. For that same box, an anchor of 0.5 gives (0.5 - 0.25) *
    // 120 = 30.
    const Vec2 shift = getAnchorPoint() - anchorOfOrigin(box);
    return {shift.x * box.width, shift.y * box.height};
}

} // namespace engine
