/*
 * Turns key events into a bit mask that screens poll once a frame, and passes the keys and the
 * update between a screen and the overlay above it. `openOverlay` stops the opener's update and
 * switches its keys off; `closeOverlay` undoes both through the overlay's weak pointer to its
 * opener. A closing panel refuses keys while its fade and shrink run, and `closeWhenDone` removes
 * it afterwards. The panel helpers leave their dimming layer in `tipsBg`, where the closing
 * helpers find it.
 */
#include "game/foundation/MyScene.h"

#include "engine/scene/Build.h"
#include "engine/scene/Director.h"
#include "game/foundation/Bridge.h"
#include "game/foundation/MyArmature.h"
#include "game/widgets/Motions.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kSceneFadeSeconds = 1;
constexpr float kDimSeconds = 0.2f;

// `Key::Play` maps to no bit, so pressing it leaves the mask unchanged. The default case relies on
// the digit keys being numbered in sequence: three past `Digit0` becomes `RemoteKey::Digit3`.
int bitOf(Key key) {
    const auto remoteKey = [key] {
        switch (key) {
        case Key::Up: return RemoteKey::Up;
        case Key::Down: return RemoteKey::Down;
        case Key::Left: return RemoteKey::Left;
        case Key::Right: return RemoteKey::Right;
        case Key::Ok: return RemoteKey::Ok;
        case Key::Back: return RemoteKey::Back;
        case Key::Menu: return RemoteKey::Menu;
        case Key::Play: return RemoteKey::None;
        default: return remoteDigit(static_cast<int>(key) - static_cast<int>(Key::Digit0));
        }
    };
    return static_cast<int>(remoteKey());
}

} // namespace

void MyScene::startInput() {
    keyMask = 0;
    isKeyConsumed = false;
    areKeysOn = true;
    setListensToKeys(true);
    scheduleUpdate();
}

void MyScene::onKeyPressed(Key key) {
    if (areKeysOn) keyMask |= bitOf(key);
}

void MyScene::onKeyReleased(Key key) {
    // Releases count even while the keys are off, so a key let go under an overlay is not still
    // held when the opener resumes.
    keyMask &= ~bitOf(key);
}

bool MyScene::isKeyPressed(RemoteKey keys) {
    const int bits = static_cast<int>(keys);
    // A combination needs all its bits: with only Up held, Up | Ok is refused and consumes
    // nothing.
    if (!areKeysOn || closing || (keyMask & bits) != bits) return false;
    isKeyConsumed = true;
    return true;
}

bool MyScene::isAnyKeyPressed(std::initializer_list<RemoteKey> keys) {
    return std::ranges::any_of(keys, [this](RemoteKey key) { return isKeyPressed(key); });
}

void MyScene::keyReset() {
    // The whole mask goes, not just the consumed key, so each held key must be pressed again to
    // count.
    if (isKeyConsumed) keyMask = 0;
    isKeyConsumed = false;
}

void MyScene::emptyCaches() {
    textures::clear();
    MyArmature::clear();
}

void MyScene::replaceScene(Ref<MyScene> screen, Transition transition) {
    Director::get().replaceScene(screen, transition == Transition::Fade ? kSceneFadeSeconds : 0);
}

void MyScene::openOverlay(const Ref<MyScene>& overlay) {
    if (!overlay) return;
    keyReset();
    unscheduleUpdate();
    areKeysOn = false;
    overlay->setFatherScreen(this);
    addChild(overlay, {.z = kOverlayZ});
}

bool MyScene::closeWhenDone(const Node* frame) {
    // Waiting for the key's release keeps the press that closed the panel from carrying over to
    // the opener.
    if (!closing || isKeyDown || frame->hasRunningActions()) return false;
    closeOverlay();
    return true;
}

void MyScene::closeOverlay() {
    if (fatherScreen) {
        fatherScreen->scheduleUpdate();
        fatherScreen->areKeysOn = true;
    }
    // This comes last because it can drop the final reference to this panel.
    removeFromParent();
}

Layer* MyScene::addDimmedFrame(int dimOpacity) {
    tipsBg = addColorLayer(this, kBlack, {.z = 1, .opacity = 0});
    tipsBg->runAction(fadeTo(kDimSeconds, dimOpacity));
    return addChild(make<Layer>(Size{100, 100}), {.at = kScreenCentre, .z = 2});
}

Layer* MyScene::addTipsBg(float width) {
    auto* frame = addDimmedFrame(200);
    auto* leftCap = addSprite(frame, "globe/tipBg0.png", {.anchor = anchor::kRight});
    auto* middle = addSprite(frame, "globe/tipBg1.png");
    auto* rightCap = addSprite(frame, "globe/tipBg0.png", {.anchor = anchor::kLeft});
    middle->setScaleX(width);
    // The caps meet the edges of the stretched middle: an image 10 wide at `width` 40 puts them at
    // -200 and 200.
    leftCap->setPositionX(-width * middle->getWidth() / 2);
    rightCap->setPositionX(width * middle->getWidth() / 2);
    rightCap->setFlippedX(true);

    frame->setScale(0.01f);
    frame->runAction(popIn(kPanelOvershoot));
    return frame;
}

Layer* MyScene::addPopUp(int dimOpacity) {
    auto* frame = addDimmedFrame(dimOpacity);
    frame->setScale(0.0001f);
    frame->runAction(sequence(delay(0.25f), popIn(kPanelOvershoot)));
    return frame;
}

Node* MyScene::addKeyHint(Node* frame) {
    return addSprite(frame, "globe/bottomTip.png",
                     {.at = {420, -351}, .z = 2, .anchor = anchor::kBottomLeft, .visible = false});
}

Node* MyScene::addKeyHintOverRun(Node* frame) {
    auto* hint = addKeyHint(frame);
    hint->setPositionX(-620);
    return hint;
}

void MyScene::removeTipsBg(Node* frame) {
    beginClosing();
    shrinkTipsBg(frame);
}

void MyScene::shrinkTipsBg(Node* frame) {
    if (tipsBg) tipsBg->runAction(fadeOut(kDimSeconds));
    frame->runAction(popOut(kPanelOvershoot));
}

Ref<ColorLayer> MyScene::creatLayerColor(float width, float height, float opacity) {
    return make<ColorLayer>(kBlack, static_cast<int>(opacity) & 0xFF, Size{width, height});
}

std::string MyScene::callJava(std::string_view command) {
    return Bridge::call(command);
}

} // namespace game
