#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {

/// Key frames count sixtieths of a second.
constexpr float kAnimationFrameRate = 60;

/// What can be animated of a bone or a widget.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, Red, Green, Blue, Look };

/// The channels' names in files, in their order.
constexpr std::array kChannelNames = {"x",       "y",   "rotation", "scaleX", "scaleY",
                                      "opacity", "red", "green",    "blue",   "look"};

/// A value for every channel. X and Y are offsets, opacity and colour are 0..1, a look is an index or `kNoLook`.
struct ChannelValues {
    static constexpr float kNoLook = -1;

    std::array<float, kChannelNames.size()> values{0, 0, 0, 1, 1, 1, 1, 1, 1, 0};

    float& operator[](Channel channel) { return values[static_cast<size_t>(channel)]; }
    float operator[](Channel channel) const { return values[static_cast<size_t>(channel)]; }
};

/// The course of one channel: straight between its keys, except that a look holds until the next key.
struct Track {
    struct KeyFrame {
        float frame = 0;
        float value = 0;
    };

    size_t target = 0; ///< the bone or widget
    Channel channel = Channel::X;
    std::vector<KeyFrame> keys; ///< at least one, in order

    float valueAt(float frame) const;
};

/// One animation of a rig or a layout.
struct Motion {
    struct Event {
        float frame = 0;
        std::string name;
    };

    std::string name;
    float frames = 1;
    std::string skin; ///< the rig changes to it when the motion starts; may be empty
    std::vector<Track> tracks;
    std::vector<Event> events; ///< in order
};

/// The item of that name, or null.
template <class Named>
const Named* findNamed(const std::vector<Named>& items, std::string_view name) {
    for (const auto& item : items) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

} // namespace engine
