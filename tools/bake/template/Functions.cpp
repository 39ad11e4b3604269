/*
 * Computes the built-in functions that template expressions call. Arguments arrive as text, and
 * `Arguments` turns each into a number, an angle or a colour only when a function asks for it.
 * `callFunction` looks the name up among the number functions, then the colour functions, and
 * lastly tries `pick` and `pad`. The result goes back as text, whatever its kind.
 */
#include "bake/template/Functions.h"

#include "bake/core/Angle.h"
#include "bake/core/Color.h"
#include "bake/core/Error.h"

#include <cmath>
#include <cstdint>
#include <map>

namespace bake {
namespace {

// Holds a mere reference, so it must not outlive the call.
struct Arguments {
    const Call& call;

    size_t count() const { return call.arguments.size(); }
    const std::string& text(size_t i) const {
        if (i >= count()) fail("{}() needs more arguments", call.name);
        return call.arguments[i];
    }
    double number(size_t i) const { return toNumber(text(i)); }
    double radians(size_t i) const { return toRadians(number(i)); }
    Color color(size_t i) const { return Color::parse(text(i)); }
};

/// The same on every machine, and unrelated for neighbouring seeds.
double random(Arguments a) {
    uint64_t state = 0xcbf29ce484222325;
    for (const unsigned char byte : a.text(0)) state = (state ^ byte) * 0x100000001b3;
    for (const uint64_t factor : {0xff51afd7ed558ccd, 0xc4ceb9fe1a85ec53}) state = (state ^ state >> 33) * factor;
    // The shift leaves 53 bits, as many as a double holds exactly, so the share runs from 0 up to
    // 1 without reaching it.
    const double share = std::ldexp(static_cast<double>(state >> 11), -53);
    // With the seed alone the share is the result; otherwise both bounds are required. A share of
    // 0.25 between 10 and 20 gives 12.5.
    return a.count() == 1 ? share : std::lerp(a.number(1), a.number(2), share);
}

template <class Choose>
double chooseAmong(Arguments a, Choose choose) {
    double chosen = a.number(0);
    for (size_t i = 1; i < a.count(); ++i) chosen = choose(chosen, a.number(i));
    return chosen;
}

std::string pick(Arguments a) {
    // With no choices given this is still 1, so the remainder below never divides by 0 and
    // `text(1)` reports what is missing.
    const long choices = std::max(1L, static_cast<long>(a.count()) - 1);
    // The second remainder brings negative indices round: among three choices, -1 becomes 2 and so
    // picks the last.
    return a.text(1 + (std::lround(std::floor(a.number(0))) % choices + choices) % choices);
}

Color towards(double level, Arguments a) {
    return mix(a.color(0), {level, level, level, a.color(0).a}, a.number(1));
}

Color adjusted(Color color, double hueShift, double saturationFactor) {
    const Hsl hsl = toHsl(color);
    return toColor({hsl.h + hueShift, hsl.s * saturationFactor, hsl.l}, color.a);
}

Color grey(Color color) {
    // The weights add up to 1, so white stays white and a grey keeps its level.
    const double level = 0.299 * color.r + 0.587 * color.g + 0.114 * color.b;
    return {level, level, level, color.a};
}

Color withOpacity(Color color, double opacity) {
    return {color.r, color.g, color.b, opacity};
}

const std::map<std::string, double (*)(Arguments)> kNumberFunctions = {
    {"sin", [](Arguments a) { return std::sin(a.radians(0)); }},
    {"cos", [](Arguments a) { return std::cos(a.radians(0)); }},
    {"abs", [](Arguments a) { return std::abs(a.number(0)); }},
    {"floor", [](Arguments a) { return std::floor(a.number(0)); }},
    {"round", [](Arguments a) { return std::round(a.number(0)); }},
    {"sqrt", [](Arguments a) { return std::sqrt(a.number(0)); }},
    {"pow", [](Arguments a) { return std::pow(a.number(0), a.number(1)); }},
    {"min", [](Arguments a) { return chooseAmong(a, [](double x, double y) { return std::min(x, y); }); }},
    {"max", [](Arguments a) { return chooseAmong(a, [](double x, double y) { return std::max(x, y); }); }},
    {"random", random},
};

const std::map<std::string, Color (*)(Arguments)> kColorFunctions = {
    {"lighten", [](Arguments a) { return towards(1, a); }},
    {"darken", [](Arguments a) { return towards(0, a); }},
    {"mix", [](Arguments a) { return mix(a.color(0), a.color(1), a.number(2)); }},
    {"alpha", [](Arguments a) { return withOpacity(a.color(0), a.number(1)); }},
    {"hue", [](Arguments a) { return adjusted(a.color(0), a.number(1), 1); }},
    {"saturate", [](Arguments a) { return adjusted(a.color(0), 0, a.number(1)); }},
    {"grey", [](Arguments a) { return grey(a.color(0)); }},
    {"hsl",
     [](Arguments a) {
         return toColor({a.number(0), a.number(1), a.number(2)}, 1);
     }},
};

} // namespace

std::string callFunction(const Call& call) {
    const Arguments arguments{call};
    if (kNumberFunctions.contains(call.name)) return toText(kNumberFunctions.at(call.name)(arguments));
    if (kColorFunctions.contains(call.name)) return kColorFunctions.at(call.name)(arguments).text();
    if (call.name == "pick") return pick(arguments);
    // Zeros go on the left up to the width: 7 with width 3 becomes 007, and a longer text stays
    // whole.
    if (call.name == "pad") return fmt::format("{:0>{}}", arguments.text(0), std::lround(arguments.number(1)));
    fail("there is no function {}()", call.name);
}

} // namespace bake
