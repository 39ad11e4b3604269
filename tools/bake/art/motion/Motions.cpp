/*
 * Compiles animation scripts into tracks of plain keys and writes them as JSON. Each script line
 * names parts, a property and keys; for each part it becomes a Curve, which is sampled at every
 * frame and then thinned to the keys that matter. Lines are applied in order, and a later one
 * replaces the track of the same part and channel. Inheritance rests on this: a script's own lines
 * are appended to those of its model. Parts are known by their index in the cast from here on.
 */
#include "bake/art/motion/Motions.h"

#include "bake/art/motion/Curve.h"
#include "bake/core/Color.h"
#include "bake/core/Error.h"
#include "bake/core/Json.h"
#include "bake/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bake {
namespace {

using engine::Channel;
using engine::Motion;
using KeyFrames = std::vector<engine::Track::KeyFrame>;
using enum Channel;

// Every channel is sampled once per frame, so this also bounds the work and memory per track.
constexpr double kLongestAnimation = 36'000;

/// The channels that each word of the sources stands for.
const std::map<std::string, std::vector<Channel>> kProperties = {
    {"x", {X}},
    {"y", {Y}},
    {"move", {X, Y}},
    {"rotate", {Rotation}},
    {"scale", {ScaleX, ScaleY}},
    {"scalex", {ScaleX}},
    {"scaley", {ScaleY}},
    {"opacity", {Opacity}},
    {"tint", {Red, Green, Blue}},
    {"look", {Look}},
};

// The first channel is enough to tell the property. A look becomes its index in the member's list,
// so reordering that list changes the compiled values. A tint fills three slots, and positions are
// scaled to the game's units.
Curve::Value parseValue(const std::string& text, const std::vector<Channel>& channels, const Cast::Member& member,
                        Pair unit) {
    if (channels[0] == Look) {
        if (text == "none") return {engine::ChannelValues::kNoLook};
        const auto look = std::ranges::find(member.looks, text);
        if (look == member.looks.end()) fail("{} has no look \"{}\"", member.name, text);
        return {static_cast<double>(look - member.looks.begin())};
    }
    if (channels[0] == Red) {
        const Color color = Color::parse(text);
        return {color.r, color.g, color.b};
    }
    // A single number always sits in pair.x, even for the property "y". That is why the last line
    // scales pair.x by unit.y: with a unit of (1, -1), y = 10 becomes -10.
    const Pair pair = channels.size() == 1 ? Pair{toNumber(text)} : toPair(text);
    if (channels[0] == X) return {pair.x * unit.x, pair.y * unit.y};
    return {channels[0] == Y ? pair.x * unit.y : pair.x, pair.y};
}

bool takeSuffix(std::string& text, char suffix) {
    if (!text.ends_with(suffix)) return false;
    text.pop_back();
    return true;
}

// The order of the result sets each part's rank for staggering: first by pattern, then by place in
// the cast. A pattern that matches nothing is an error unless it ends in a question mark.
std::vector<size_t> membersNamed(const std::string& list, const Cast& cast) {
    std::vector<size_t> found;
    for (std::string pattern : split(list, ',')) {
        // The question mark is taken off first, so an optional prefix is written "arm*?".
        const bool isOptional = takeSuffix(pattern, '?');
        const bool isPrefix = takeSuffix(pattern, '*');
        const size_t before = found.size();
        for (size_t i = 0; i < cast.members.size(); ++i) {
            const std::string& name = cast.members[i].name;
            if (isPrefix ? name.starts_with(pattern) : name == pattern) found.push_back(i);
        }
        if (found.size() == before && !isOptional) fail("there is no part \"{}\"", pattern);
    }
    return found;
}

/// Drops the samples that lie, to the eye, on the line between their neighbours.
KeyFrames thinned(const KeyFrames& samples, Channel channel) {
    // Positions and degrees run over larger numbers than scales, opacities and colours, so they
    // can bear a larger error.
    const float tolerance = channel == X || channel == Y || channel == Rotation ? 0.04f : 0.001f;
    KeyFrames keys{samples.front()};
    size_t from = 0;
    // Tests every sample since the last kept key against the straight line to the candidate, so
    // small errors cannot add up over a long, slow bend.
    const auto isStraightTo = [&](size_t to) {
        return std::all_of(&samples[from], &samples[to], [&](const auto& sample) {
            const float share = (sample.frame - samples[from].frame) / (samples[to].frame - samples[from].frame);
            return std::abs(std::lerp(samples[from].value, samples[to].value, share) - sample.value) <= tolerance;
        });
    };
    for (size_t i = 1; i < samples.size(); ++i) {
        // A look is kept only when it changes. Otherwise the last sample stays, and so does one
        // where the line from the last key to the following sample would miss: 0, 1, 2, 2 keeps
        // the first, third and fourth. Testing for the last sample first keeps i + 1 within the
        // list.
        const bool isNeeded =
            channel == Look ? samples[i].value != keys.back().value : i + 1 == samples.size() || !isStraightTo(i + 1);
        if (!isNeeded) continue;
        keys.push_back(samples[i]);
        from = i;
    }
    return keys;
}

void addTracks(Motion& motion, size_t target, const std::vector<Channel>& channels, const Curve& curve) {
    for (size_t i = 0; i < channels.size(); ++i) {
        KeyFrames samples;
        // Both ends are sampled, so 60 frames give 61 samples. The script's length is rounded
        // beforehand, which puts the last sample exactly on the end.
        for (float frame = 0; frame <= motion.frames; ++frame) {
            samples.push_back({frame, static_cast<float>(curve.at(frame)[i])});
        }
        // Only the same channel is replaced: after "move", a line for "y" leaves the x track in
        // place.
        std::erase_if(motion.tracks,
                      [&](auto& track) { return track.target == target && track.channel == channels[i]; });
        motion.tracks.push_back({target, channels[i], thinned(samples, channels[i])});
    }
}

void addEvent(Motion& motion, const std::vector<std::string>& line) {
    const auto frame = static_cast<float>(toNumber(line[1]));
    if (frame < 0 || frame > motion.frames) fail("the event is outside the animation");
    // Keeps the events sorted by frame, with those of one frame in the order written.
    motion.events.insert(std::ranges::upper_bound(motion.events, frame, {}, &Motion::Event::frame), {frame, line[2]});
}

void addLine(Motion& motion, const std::vector<std::string>& line, const Cast& cast) {
    if (line.size() < 3) fail("a line is PARTS CHANNEL KEYS");
    // An event line has the form: event FRAME NAME. The word is reserved, so a part of that name
    // cannot be addressed by it.
    if (line[0] == "event") return addEvent(motion, line);
    if (!kProperties.contains(line[1])) fail("there is no channel \"{}\"", line[1]);
    const auto& channels = kProperties.at(line[1]);
    const auto targets = membersNamed(line[0], cast);
    for (size_t rank = 0; rank < targets.size(); ++rank) {
        const Cast::Member& member = cast.members[targets[rank]];
        // The parser captures local variables by reference. That holds because Curve calls it only
        // while being constructed and does not keep the context.
        Curve::Context context{.frames = motion.frames,
                               .parse = [&](const auto& text) { return parseValue(text, channels, member, cast.unit); },
                               .isFlipBook = channels[0] == Look,
                               .rank = rank};
        // The rest values become the centre of a wave or spin, so a part swings about its resting
        // pose unless "around" says otherwise.
        std::ranges::transform(channels, context.rest.begin(), [&](Channel channel) { return member.rest[channel]; });
        addTracks(motion, targets[rank], channels, Curve(std::span(line).subspan(2), context));
    }
}

/// An animation's text and length, with what it takes over from the one it is `like`.
struct Script {
    std::string name;
    std::string text;
    double frames = 0;
};

Script scriptOf(pugi::xml_node element, const std::vector<Script>& earlier) {
    Script script;
    if (element.attribute("like")) {
        const Script* model = engine::findNamed(earlier, textOf(element, "like"));
        if (!model) fail("no animation \"{}\" comes before it", textOf(element, "like"));
        // The model's text already includes what it took over itself, so chains of "like" need no
        // further search.
        script = *model;
    }
    script.name = textOf(element, "name");
    script.text += "\n" + innerText(element, "\n");
    // The length falls back to the model's. Without a model it falls back to 0, which the next
    // check rejects.
    script.frames = std::round(numberOf(element, "frames", script.frames));
    if (script.frames < 1 || script.frames > kLongestAnimation) fail("it needs a sensible number of \"frames\"");
    if (engine::findNamed(earlier, script.name)) fail("the name is taken");
    return script;
}

} // namespace

// The member's looks must be filled in beforehand if the element names a look. The map goes
// through the properties by name, so "scale" comes before "scalex" and "move" before "x": the more
// specific attribute wins, whatever the order in the source.
void Cast::readRest(Member& member, pugi::xml_node element) const {
    for (const auto& [property, channels] : kProperties) {
        if (!element.attribute(property.c_str())) continue;
        const auto value = parseValue(textOf(element, property.c_str()), channels, member, unit);
        for (size_t i = 0; i < channels.size(); ++i) member.rest[channels[i]] = static_cast<float>(value[i]);
    }
}

std::vector<Motion> compileMotions(pugi::xml_node parent, const Cast& cast) {
    std::vector<Script> scripts;
    std::vector<Motion> motions;
    for (const auto element : parent.children("animation")) {
        within("animation " + textOf(element, "name"), [&] {
            allowAttributes(element, "name frames loop like skin");
            // The script is built before it is added, so it cannot find its own name as taken. The
            // reference is good only until the next script is added.
            const Script& script = scripts.emplace_back(scriptOf(element, scripts));
            // The skin is read from this element alone; it is not taken over through "like".
            Motion motion{script.name, static_cast<float>(script.frames), textOf(element, "skin", "")};
            for (const auto& line : lines(script.text)) {
                // Text after a double slash is a comment. Without one, find returns npos and the
                // whole line is kept.
                const auto lineWords = words(line.substr(0, line.find("//")));
                if (!lineWords.empty()) within(line, [&] { addLine(motion, lineWords, cast); });
            }
            motions.push_back(std::move(motion));
        });
    }
    return motions;
}

// A track's target is written as an index, so whoever reads it needs the parts in the order of the
// cast.
std::string toJson(const Motion& motion) {
    const auto writeEvent = [](const Motion::Event& event) {
        return json::object({{"frame", json::number(event.frame)}, {"name", json::string(event.name)}});
    };
    const auto writeTrack = [](const engine::Track& track) {
        return json::object({
            {"target", std::to_string(track.target)},
            {"channel", json::string(engine::kChannelNames[static_cast<size_t>(track.channel)])},
            {"keys", json::array(track.keys,
                                 [](auto key) {
                                     return json::numbers({key.frame, key.value});
                                 })},
        });
    };
    return json::object({{"name", json::string(motion.name)},
                         {"frames", json::number(motion.frames)},
                         {"skin", json::string(motion.skin)},
                         {"events", json::array(motion.events, writeEvent)},
                         {"tracks", json::array(motion.tracks, writeTrack)}});
}

std::string toJson(const engine::ChannelValues& rest) {
    json::Members members;
    for (size_t i = 0; i < rest.values.size(); ++i) {
        // Exact comparison is enough, since a value nobody set is still the default itself.
        if (rest.values[i] != engine::ChannelValues().values[i]) {
            members.emplace_back(engine::kChannelNames[i], json::number(rest.values[i]));
        }
    }
    return json::object(members);
}

} // namespace bake
