/*
 * Turns a list of effect calls into the primitives of one SVG filter. The constructor looks each
 * call up in a table, checks its argument count, appends the primitives its function returns and
 * adds up the reaches. Each link starts by naming its input "so-far", so effects apply in the
 * order written, each to the result of the one before. svg() wraps the finished chain in a filter
 * element.
 */
#include "bake/art/picture/Filter.h"

#include "bake/core/Color.h"
#include "bake/core/Error.h"
#include "bake/core/Strings.h"

#include <cmath>
#include <map>

namespace bake {
namespace {

using Arguments = std::vector<std::string>;

/// Primitives that work on the result named "so-far".
struct Effect {
    std::string primitives;
    double reach = 0;
};

constexpr double kBlurReach = 3; // in standard deviations

// A deviation of 0 adds no primitive, so whatever follows reads the result so far unblurred.
std::string blurred(double deviation) {
    return deviation > 0 ? fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", deviation) : "";
}

/// The shape so far in one colour, its opacity times `gain`.
std::string filled(const std::string& color, double gain = 1) {
    const Color c = Color::parse(color);
    return fmt::format(R"(<feColorMatrix values="0 0 0 0 {} 0 0 0 0 {} 0 0 0 0 {} 0 0 0 {} 0"/>)", c.r, c.g, c.b,
                       c.a * gain);
}

// The composite names no second input, so it takes the preceding result, and the shape so far is
// laid over that.
std::string behind(const std::string& primitives) {
    return primitives + R"(<feComposite in="so-far"/>)";
}

Effect blur(const Arguments& a) {
    return {blurred(toNumber(a[0])), kBlurReach * toNumber(a[0])};
}

Effect glow(const Arguments& a) {
    constexpr double kGain = 1.5; // a plain blur is only half opaque at the shape's edge
    return {behind(blurred(toNumber(a[1])) + filled(a[0], kGain)), kBlurReach * toNumber(a[1])};
}

Effect shadow(const Arguments& a) {
    const double dx = toNumber(a[0]), dy = toNumber(a[1]), deviation = toNumber(a[2]);
    return {behind(blurred(deviation) + fmt::format(R"(<feOffset dx="{}" dy="{}"/>)", dx, dy) + filled(a[3])),
            kBlurReach * deviation + std::max(std::abs(dx), std::abs(dy))};
}

/// A blur, cut off where it has fallen to the level it has `width` outside a straight edge: that keeps corners round.
Effect outline(const Arguments& a) {
    constexpr double kDeviations = 1.5, kLevel = 0.067, kFallPerDeviation = 0.13;
    const double deviation = toNumber(a[1]) / kDeviations;
    // At 1.5 deviations outside an edge a blur is down to 0.067 and falls by 0.13 per deviation,
    // so this slope makes the cut-off fade over about one unit. Width 3 gives deviation 2, slope
    // 15.4 and shift -0.53, which turns 0.067 into one half.
    const double slope = std::max(deviation, 1.0) / kFallPerDeviation;
    const std::string cutOff = fmt::format(R"(<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 {} {}"/>)",
                                           slope, std::min(0.0, .5 - kLevel * slope));
    return {behind(blurred(deviation) + cutOff + filled(a[0])), kBlurReach * deviation};
}

Effect tint(const Arguments& a) {
    const Color c = Color::parse(a[0]);
    return {
        fmt::format(R"(<feColorMatrix values="{} 0 0 0 0 0 {} 0 0 0 0 0 {} 0 0 0 0 0 {} 0"/>)", c.r, c.g, c.b, c.a)};
}

struct EffectKind {
    size_t argumentCount;
    Effect (*make)(const Arguments&);
};

const std::map<std::string, EffectKind> kEffects = {
    {"blur", {1, blur}},
    {"glow", {2, glow}},
    {"shadow", {4, shadow}},
    {"outline", {2, outline}},
    {"tint", {1, tint}},
    {"silhouette", {1, [](const Arguments& a) { return Effect{filled(a[0])}; }}},
    {"grey", {0, [](const Arguments&) { return Effect{R"(<feColorMatrix type="saturate" values="0"/>)"}; }}},
};

} // namespace

Filter::Filter(std::string_view effects) {
    for (const auto& word : words(effects)) {
        const auto call = tryCall(word);
        if (!call || !kEffects.contains(call->name)) fail("there is no filter {}", word);
        const EffectKind& kind = kEffects.at(call->name);
        // The effect functions index their arguments unchecked, so the count has to be right
        // before the call.
        if (call->arguments.size() != kind.argumentCount) fail("{} needs {} arguments", word, kind.argumentCount);
        const Effect effect = kind.make(call->arguments);
        primitives += R"(<feOffset result="so-far"/>)" + effect.primitives;
        // Reaches add up because a later effect also spreads what earlier ones added:
        // outline(#fff, 2) glow(#8ff, 6) gives 4 + 18 = 22.
        spread += effect.reach;
    }
}

std::string Filter::svg(std::string_view id, const Box& region) const {
    // SVG filters work in linear RGB by default, which would shift the colours written into the
    // matrices.
    return fmt::format(R"(<filter id="{}" filterUnits="userSpaceOnUse" x="{}" y="{}" width="{}" height="{}")"
                       R"( color-interpolation-filters="sRGB">{}</filter>)",
                       id, region.x, region.y, region.width, region.height, primitives);
}

} // namespace bake
