#include "game/home/treasure/Marquee.h"

#include "engine/scene/Build.h"
#include "engine/scene/DrawNode.h"
#include "game/foundation/Fonts.h"

namespace game {
namespace {

constexpr Vec2 kStart{400, 15};

Ref<Node> makeWindow() {
    auto window = make<DrawNode>();
    window->fillRect({-300, -10, 600, 50}, kWhite);
    return window;
}

} // namespace

Marquee::Marquee()
    : ClippingNode(makeWindow()), line(addLabel(this, fonts::arial(20), "", {.anchor = anchor::kLeft})) {}

// The way and the time follow the text, so each text starts a pass of its own.
void Marquee::show(std::string_view text) {
    line->setText(text);
    line->setPosition(kStart);
    line->stopAllActions();
    const float width = line->getWidth();
    line->runAction(loop(moveTo(width / 100, {-800 - width, kStart.y}), call([this] { line->setPosition(kStart); })));
}

} // namespace game
