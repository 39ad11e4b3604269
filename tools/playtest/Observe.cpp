/*
 * Reads the live scene tree to report what is on screen, without changing it. The top screen is
 * found by descending through overlays, and its class name serves as the screen's name. Texts are
 * gathered from the whole scene, so those beneath an overlay count as well. `stateAsJson` puts
 * both into one object.
 */
#include "playtest/Observe.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/run/GameScene.h"

#include <cxxabi.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdlib>
#include <ranges>

using namespace game;

namespace playtest {
namespace {

MyScene* topmostFrom(MyScene* screen) {
    // Goes backwards from the last child, so the last of several overlays is followed, and then
    // any overlay inside that one.
    for (const auto& child : screen->getChildren() | std::views::reverse)
        if (auto* overlay = dynamic_cast<MyScene*>(child.get())) return topmostFrom(overlay);
    return screen;
}

bool isPoppingIn(const MyScene& overlay) {
    return std::ranges::any_of(overlay.getChildren(), [](const Ref<Node>& child) {
        return dynamic_cast<Layer*>(child.get()) && child->hasRunningActions();
    });
}

void collectTexts(const Node& node, bool isFadedOut, std::vector<std::string>& texts) {
    if (!node.isVisible() || node.getScaleX() == 0 || node.getScaleY() == 0) return;
    isFadedOut |= node.getOpacity() == 0;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !isFadedOut && !label->getText().empty())
        texts.push_back(label->getText());
    // A faded node hides its children's texts only if it cascades its opacity, whereas an
    // invisible or zero-scaled one has already dropped its whole subtree.
    for (const auto& child : node.getChildren()) collectTexts(*child, isFadedOut && node.isCascadingOpacity(), texts);
}

} // namespace

MyScene* topScreen() {
    auto* screen = dynamic_cast<MyScene*>(Director::get().getScene());
    return screen ? topmostFrom(screen) : nullptr;
}

std::string topScreenName() {
    const MyScene* screen = topScreen();
    if (!screen) return {};
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*screen).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // game::MainScene becomes MainScene; without a colon, npos + 1 wraps round to 0 and keeps the
    // whole name.
    return name.substr(name.rfind(':') + 1);
}

bool hasArrived(std::string_view screen) {
    if (Director::get().isInTransition() || topScreenName() != screen) return false;
    // A screen without a parent is the scene itself; the check for popping in is for overlays.
    return !topScreen()->getParent() || !isPoppingIn(*topScreen());
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    if (const Node* scene = Director::get().getScene()) collectTexts(*scene, false, texts);
    return texts;
}

bool isShown(std::string_view text) {
    // Matches within one label: Play is found in Play again, but a text spread over two labels is
    // not.
    return std::ranges::any_of(visibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::string stateAsJson() {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer json(buffer);
    const auto number = [&](const char* key, std::int64_t value) {
        json.Key(key);
        json.Int64(value);
    };

    json.StartObject();
    json.Key("screen");
    json.String(topScreenName().c_str());
    number("frame", static_cast<std::int64_t>(Director::get().getFrameCount()));
    json.Key("texts");
    json.StartArray();
    for (const std::string& text : visibleTexts()) json.String(text.c_str());
    json.EndArray();
    // Asks for the scene, not the top screen, so a run's figures are still reported while an
    // overlay covers it.
    if (dynamic_cast<GameScene*>(Director::get().getScene())) {
        number("stage", static_cast<int>(GameScene::stage));
        number("score", static_cast<std::int64_t>(GameScene::score));
        number("distance", GameScene::runingDistance);
        number("deaths", GameScene::deathCount);
    }
    json.EndObject();
    return buffer.GetString();
}

} // namespace playtest
