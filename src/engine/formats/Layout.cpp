/*
 * Builds a node tree from a JSON layout file and plays the animations stored with it. The
 * constructor adds widgets in file order, the layout itself being the first, then reads the
 * motions, whose tracks refer to widgets by place in that list. `playAnimation` sets the playhead,
 * and `animate` moves it on and writes the track values through the same `apply` that set the
 * resting pose.
 */
#include "engine/formats/Layout.h"

#include "engine/animation/MotionReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"

namespace engine {
namespace {

constexpr size_t kMostWidgets = 1000; // also bounds the depth that drawing recurses to

/// A widget's pictures say what it is: none a panel, one an image, three a button.
Ref<Node> makeWidget(Json json) {
    const Json pictures = json["pictures"];
    switch (pictures.items().size()) {
    case 0: {
        const Vec2 size = json["size"].point();
        const auto panel = make<Node>();
        panel->setContentSize({size.x, size.y});
        return panel;
    }
    case 1: return make<Sprite>(pictures.item(0).text());
    // Two pictures also land here, and the missing third one throws, which fails the whole file.
    default: return make<Button>(pictures.item(0).text(), pictures.item(1).text(), pictures.item(2).text());
    }
}

/// Sets one channel and leaves the others, which the screen may have changed, alone.
void apply(Node& node, Vec2 home, Channel channel, float value) {
    Color color = node.getColor();
    switch (channel) {
    // Position values are offsets from home: with home.x 100, a value of -20 puts the node at 80.
    // The other channels replace the old value outright.
    case Channel::X: node.setPositionX(home.x + value); break;
    case Channel::Y: node.setPositionY(home.y + value); break;
    case Channel::Rotation: node.setRotation(value); break;
    case Channel::ScaleX: node.setScaleX(value); break;
    case Channel::ScaleY: node.setScaleY(value); break;
    case Channel::Opacity: node.setOpacity(levelOfShare(value)); break;
    case Channel::Red: color.r = levelOfShare(value); break;
    case Channel::Green: color.g = levelOfShare(value); break;
    case Channel::Blue: color.b = levelOfShare(value); break;
    case Channel::Look: break;
    }
    node.setColor(color);
}

} // namespace

Layout::Layout(std::string_view file) : file(file) {
    setAnimated(true);
    const bool wasRead = Json::readFile(file, [&](Json json) {
        const Vec2 size = json["widgets"].item(0)["size"].point();
        setContentSize({size.x, size.y});
        for (const Json widget : json["widgets"].items()) addWidget(widget);
        // Comes after the widgets, because the number of them is the limit given for the tracks'
        // targets.
        motions = readMotions(json["animations"], widgets.size());
    });
    if (wasRead) return;
    // A throw may come halfway through the list, so the part already built is taken down. The
    // empty `widgets` then marks the layout as broken.
    removeAllChildren();
    setContentSize({});
    widgets.clear();
}

Layout::~Layout() = default;

void Layout::addWidget(const Json& json) {
    if (widgets.size() == kMostWidgets) throw Json::Error("too many widgets");
    Node* node = this;
    // The first entry describes the layout itself, so its parent and pictures are not read. A
    // later one may only name a parent that stands before it: the widget at place 3 accepts 0, 1
    // or 2. This rules out cycles.
    if (!widgets.empty()) node = widgets[json["parent"].index(widgets.size())].node->addChild(makeWidget(json));
    const Vec2 home = json["position"].point();
    node->place({.z = static_cast<int>(json["z"].number()),
                 .anchor = json["anchor"].point(),
                 .visible = json["visible"].flag(),
                 .cascade = true,
                 .name = json["name"].text(),
                 .tag = static_cast<int>(json["tag"].number())});
    const ChannelValues rest = readChannelValues(json["rest"]);
    // The place of a value in `rest` is the number of its channel, so the order of `Channel` must
    // match that of the values.
    for (size_t i = 0; i < rest.values.size(); ++i) apply(*node, home, static_cast<Channel>(i), rest.values[i]);
    widgets.push_back({node, home});
}

void Layout::playAnimation(std::string_view name) {
    // A broken file has already been reported, so asking it for an animation adds no second fault.
    if (widgets.empty()) return;
    playhead = {.motion = findNamed(motions, name)};
    if (!playhead.motion) reportFault(file, fmt::format("no animation \"{}\"", name));
    // Applies the tracks now, so that the node need not wait for the next frame to take its pose.
    animate(0);
}

void Layout::animate(float seconds) {
    if (!playhead.isPlaying) return;
    playhead.advance(seconds);
    for (const Track& track : playhead.motion->tracks) {
        const Widget& widget = widgets[track.target];
        // The screen may have removed this widget. Its entry stays in the list, with a null node,
        // so that the other targets keep their places.
        if (widget.node) apply(*widget.node, widget.home, track.channel, track.valueAt(playhead.frame));
    }
}

} // namespace engine
