/*
 * Runs the nickname panel as a set of stages that `onFrame` steps through. A drawn name passes
 * through a flash stage and back to `Input`; a submitted one waits in `AwaitingAnswer` until the
 * server is idle, then either returns to `Input` with the refusal shown or is saved before the
 * panel closes. The name on trial and its font live in the statics `userName` and `showFontType`,
 * so `cancel` has to put back the copies taken at construction.
 */
#include "game/home/NameScene.h"

#include "engine/actions/Actions.h"
#include "engine/text/TextField.h"
#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/rules/Nicknames.h"
#include "game/home/settings/SetScene.h"

namespace game {
namespace {

// Gives the button's flare of 0.2 seconds time to show; at 60 frames a second the two are equally
// long.
constexpr int kFramesBeforeClosing = 12;

void setBlinking(Node* highlight, bool isOn) {
    // A blink may be stopped halfway through a fade, so the opacity is restored before the next
    // one starts.
    highlight->stopAllActions();
    highlight->place({.opacity = kOpaque, .visible = isOn});
    if (isOn) highlight->runAction(loop(fadeOut(0.5f), fadeIn(0.5f)));
}

void flare(Node* highlight, float scale) {
    highlight->stopAllActions();
    highlight->setOpacity(kOpaque);
    highlight->runAction(spawn(fadeOut(0.2f), scaleTo(0.2f, scale)));
}

} // namespace

Ref<NameScene> NameScene::create() {
    return make<NameScene>();
}

// `oldName` and `oldFontType` are filled by their member initialisers, before `setName` below
// overwrites `userName`. `buildBox` has to precede `select`, which uses the field and the
// highlights.
NameScene::NameScene() : isRename(SetScene::onEnter), panel(addPopUp()) {
    buildBox();
    select(Control::ConfirmButton);
    // Whoever has only replayed the newcomer run is offered the name that she has.
    const bool offersOldName = !isRename && !oldName.empty();
    if (!offersOldName) showFontType = kDrawnName;
    setName(offersOldName ? oldName : nicknames::draw());
    startInput();
}

void NameScene::onFrame(float) {
    animateQueen();
    switch (stage) {
    case Stage::Input:
        // `close` returns the stage to `Input` so that this branch can finish the closing panel.
        // Until the panel's own actions have ended, keys are ignored.
        if (isClosing())
            closeWhenDone(panel);
        else if (!panel->hasRunningActions())
            readKeys();
        break;
    case Stage::LeftFlash: endFlash(leftFlash); break;
    case Stage::RightFlash: endFlash(rightFlash); break;
    case Stage::AwaitingAnswer:
        if (HttpUtils::getInstance().isIdle) takeAnswer();
        break;
    case Stage::Accepted:
        if (++framesSinceAccepted == kFramesBeforeClosing) close();
        break;
    }
    keyReset();
}

void NameScene::readKeys() {
    keyHint->setVisible(true);
    const bool onField = selected == Control::NameField;
    if (isKeyPressed(RemoteKey::Ok)) {
        onField ? startTyping() : submit();
    } else if (onField && isKeyPressed(RemoteKey::Left)) {
        drawName(leftFlash, Stage::LeftFlash);
    } else if (onField && isKeyPressed(RemoteKey::Right)) {
        drawName(rightFlash, Stage::RightFlash);
    } else if (isKeyPressed(onField ? RemoteKey::Down : RemoteKey::Up)) {
        select(onField ? Control::ConfirmButton : Control::NameField);
        Globe::playEffect(sound::kSelect);
    } else if (isKeyPressed(RemoteKey::Back)) {
        // For a newcomer the key only makes its sound.
        if (isRename) cancel();
        Globe::playEffect(sound::kCancel);
    }
}

void NameScene::select(Control control) {
    selected = control;
    field->detachKeyboard();
    setBlinking(fieldHighlight, control == Control::NameField);
    setBlinking(confirmHighlight, control == Control::ConfirmButton);
}

void NameScene::setName(std::string name) {
    userName = std::move(name);
    field->setText(userName);
}

void NameScene::setFontType(int type) {
    showFontType = type;
    // During a rename the server still holds the old name, which needs its old font.
    if (!isRename) HttpUtils::getInstance().saveGameData(GameData::FontType);
}

void NameScene::drawName(Node* flash, Stage flashStage) {
    // Typing on would add characters that the font of drawn names lacks.
    field->detachKeyboard();
    setName(nicknames::draw());
    setFontType(kDrawnName);
    flare(flash, 2);
    Globe::playEffect(sound::kSelect);
    stage = flashStage;
}

void NameScene::endFlash(Node* flash) {
    if (flash->hasRunningActions()) return;
    flash->setScale(1);
    stage = Stage::Input;
}

void NameScene::startTyping() {
    refusal->setVisible(false);
    if (!canCallKeyBoard) return;
    setName("");
    field->attachKeyboard();
    setFontType(kTypedName);
}

void NameScene::submit() {
    // With 49 star diamonds a rename stays in `Input`; 50 are enough. Nothing is charged until the
    // name is accepted.
    if (userName.empty() || (isRename && HttpUtils::starDiamonds() < kRenamePrice)) return;
    HttpUtils::getInstance().saveNickName(userName);
    stage = Stage::AwaitingAnswer;
}

void NameScene::takeAnswer() {
    refusal->setVisible(!canNickName);
    if (!canNickName) {
        stage = Stage::Input;
        return;
    }
    auto& server = HttpUtils::getInstance();
    if (isRename) {
        HttpUtils::starDiamonds() -= kRenamePrice;
        server.saveGameData(GameData::Items);
    }
    // The font goes up along with the name because `setFontType` holds it back during a rename.
    server.saveGameData({GameData::NickName, GameData::FontType});
    refreshTopName();
    flare(confirmHighlight, 1.2f);
    stage = Stage::Accepted;
}

void NameScene::cancel() {
    // Detaching comes first: the field's `onDetach` writes `userName` and would otherwise replace
    // the restored name.
    field->detachKeyboard();
    userName = oldName;
    showFontType = oldFontType;
    close();
}

void NameScene::close() {
    removeTipsBg(panel);
    keyHint->setVisible(false);
    stage = Stage::Input;
}

} // namespace game
