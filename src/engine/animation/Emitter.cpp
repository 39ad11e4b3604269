/*
 * Turns a property list into an `Emitter`, or into nothing if the list, its picture name or the
 * texture is lacking. Numbers pass through `Settings`, which supplies fallbacks and limits. The
 * texture is loaded before the numbers are read, because its width is the fallback for the start
 * size.
 */
#include "engine/animation/Emitter.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/formats/PropertyList.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kLargestValue = 1e5f;

/// Reads a list's numbers, held to a size that nothing overflows from.
struct Settings {
    // Held by reference, so the list has to outlive the settings.
    const PropertyList& list;

    float number(const std::string& key, float fallback = 0) const {
        return std::clamp(list.number(key, fallback), -kLargestValue, kLargestValue);
    }
    Emitter::Range range(const std::string& key, float fallback = 0) const {
        // The spread sits under a second key, such as `lifeVariance` beside `life`; without it the
        // value does not vary.
        return {number(key, fallback), number(key + "Variance")};
    }
    Vec2 pair(const std::string& key) const { return {number(key + "X"), number(key + "Y")}; }
    Emitter::Shares color(const std::string& key, Emitter::Shares fallback) const {
        return {number(key + "Red", fallback[0]), number(key + "Green", fallback[1]), number(key + "Blue", fallback[2]),
                number(key + "Opacity", fallback[3])};
    }
};

} // namespace

std::optional<Emitter> Emitter::load(std::string_view file) {
    const auto list = PropertyList::load(file);
    if (!list) return std::nullopt;
    if (list->text("picture").empty()) {
        reportFault(file, "not a particle file");
        return std::nullopt;
    }
    const Ref<Texture> texture = textures::load(files::sibling(file, list->text("picture")));
    if (!texture) return std::nullopt;

    const Settings settings{*list};
    const Shares start = settings.color("startColor", {1, 1, 1, 1});
    Shares variance = settings.color("colorVariance", {});
    // Opacity gets no random shift, so particles of equal progress are equally opaque.
    variance.back() = 0;
    return Emitter{
        .texture = texture,
        .blend = list->text("blend") == "add" ? Blend::Additive : Blend::Normal,
        .isRelative = list->text("motion") == "relative",
        .duration = settings.number("duration", -1),
        .rate = settings.number("rate"),
        .burst = settings.number("burst"),
        .capacity = static_cast<size_t>(std::clamp(settings.number("max", kMostParticles), 0.0f, kMostParticles)),
        .spread = settings.pair("spread"),
        .gravity = settings.pair("gravity"),
        .life = settings.range("life", 1),
        .angle = settings.range("angle", 90),
        .speed = settings.range("speed"),
        .radial = settings.range("radial"),
        .tangential = settings.range("tangential"),
        .rotation = settings.range("rotation"),
        .spin = settings.range("spin"),
        .startSize = settings.range("startSize", texture->getSize().width),
        .endSize = list->has("endSize") ? std::optional(settings.range("endSize")) : std::nullopt,
        .startColor = start,
        .endColor = settings.color("endColor", {start[0], start[1], start[2], 0}),
        .colorVariance = variance,
        .fadeIn = settings.number("fadeIn"),
    };
}

} // namespace engine
