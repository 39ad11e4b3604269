/*
 * Reads the motions and channel values that rigs and layouts share. `readMotions` builds each
 * motion whole, tracks and events included, before adding it to the list. A bad track or length
 * throws `Json::Error`, which abandons the entire list.
 */
#include "engine/animation/MotionReader.h"

#include <algorithm>

namespace engine {
namespace {

Track readTrack(Json json, size_t targetCount) {
    const auto channel = std::ranges::find(kChannelNames, json["channel"].text());
    if (channel == kChannelNames.end()) throw Json::Error("a track has an unknown channel");
    // The name's place becomes the enum value, so `kChannelNames` and `Channel` must keep the same
    // order: "rotation" is at 2, as is `Channel::Rotation`.
    Track track{json["target"].index(targetCount), static_cast<Channel>(channel - kChannelNames.begin())};
    for (const Json key : json["keys"].items()) track.keys.push_back({key.item(0).number(), key.item(1).number()});
    // `Track::valueAt` relies on both conditions. Keys that share a frame pass.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::KeyFrame::frame)) {
        throw Json::Error("a track's keys are missing or out of order");
    }
    return track;
}

} // namespace

std::vector<Motion> readMotions(Json list, size_t targetCount) {
    std::vector<Motion> motions;
    for (const Json json : list.items()) {
        Motion motion{json["name"].text(), json["frames"].number(), json["skin"].text()};
        if (motion.frames < 1) throw Json::Error("an animation has no length");
        for (const Json track : json["tracks"].items()) motion.tracks.push_back(readTrack(track, targetCount));
        for (const Json event : json["events"].items()) {
            motion.events.push_back({event["frame"].number(), event["name"].text()});
        }
        motions.push_back(std::move(motion));
    }
    return motions;
}

ChannelValues readChannelValues(Json object) {
    ChannelValues state;
    for (size_t i = 0; i < kChannelNames.size(); ++i) {
        // Absent channels keep their defaults, such as 1 for scale and opacity.
        if (object.has(kChannelNames[i])) state.values[i] = object[kChannelNames[i]].number();
    }
    return state;
}

} // namespace engine
