/*
 * Shows one row of a story dialogue, either as a speaker's portrait that slides in or as a bubble
 * whose text is typed out to a voice. update() advances it by one frame: a portrait is done once
 * it has entered, while a bubble goes on to type, hold its full text and then settle. replace()
 * lets a bubble take over from another without an entrance, and leave() fades it out.
 */
#include "game/world/dialog/Dialog.h"

#include "engine/audio/Audio.h"
#include "engine/formats/PropertyList.h"
#include "engine/scene/Build.h"
#include "engine/text/Utf8.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/run/story/DialogScript.h"

#include <fmt/core.h>

#include <string>

namespace game {

namespace {

// Three seconds at 60 updates a second.
constexpr float kHoldFrames = 180;

} // namespace

Dialog::Dialog(Node* layer, const DialogRow& row) : row(row) {
    isText() ? initDialog(layer) : initIcon(layer);
}

void Dialog::initIcon(Node* layer) {
    // enter() slides a portrait from here by a fixed distance: from 1610 to 1110 on the right,
    // from -350 to 180 on the left.
    const Vec2 offScreen = row.side == DialogSide::Right ? Vec2{1610, 282} : Vec2{-350, 475};
    sprite =
        addSprite(layer, fmt::format("dialogScene/{}.png", row.number), {.at = offScreen, .z = 1, .cascade = true});
    addLabel(sprite, fonts::wb27(), speakerName(row.number), {.at = {sprite->getWidth() / 2, 0}})->setLineWidth(200);
}

void Dialog::initDialog(Node* layer) {
    // Decoded so that typing advances by whole characters and does not cut a multi-byte one in
    // two.
    fullText = utf8::decode(configuration().text(std::to_string(row.number)));
    const bool isRight = row.side == DialogSide::Right;
    sprite = addSprite(layer, "dialogScene/bg.png",
                       {.at = isRight ? Vec2{725, 270} : Vec2{545, 470}, .z = 2, .opacity = 0, .cascade = true});
    // Measured before mirroring: 60 from the right edge of the picture is 60 from the left edge of
    // the mirrored bubble on the screen.
    const Vec2 corner{isRight ? sprite->getWidth() - 60 : 90, 130};
    textLabel = addLabel(sprite, fonts::wb27(), "", {.at = corner, .anchor = anchor::kTopLeft})->setLineWidth(500);
    // The right speaker's bubble is the left one mirrored; mirrored again, its text reads normally.
    sprite->setScaleX(isRight ? -1 : 1);
    textLabel->setScaleX(isRight ? -1 : 1);
}

bool Dialog::isBubbleShown() const {
    return isText() && sprite->getOpacity() == kOpaque;
}

void Dialog::update() {
    switch (state) {
    case State::Waiting:
        if (row.side != DialogSide::None) enter();
        break;
    case State::Entering:
        if (sprite->hasRunningActions()) break;
        // Stands for a portrait; for a bubble startTyping() changes it to Typing straight away.
        state = State::Done;
        if (isText()) startTyping();
        countdown = framesPerCharacter();
        break;
    case State::Typing: type(); break;
    case State::Holding:
        if (countdown-- <= 0) state = State::Done;
        break;
    case State::Leaving:
        if (!sprite->hasRunningActions()) state = State::Done;
        break;
    case State::Done:
        if (isText()) settle();
        break;
    }
}

void Dialog::enter() {
    sprite->runAction(isText() ? fadeIn(0.5f) : moveBy(1, {row.side == DialogSide::Left ? 530 : -500, 0}));
    state = State::Entering;
}

// For bubbles only, since typing needs textLabel. The state goes directly to Typing, so enter()
// and its fade are skipped.
void Dialog::replace(Dialog& previous) {
    previous.sprite->setOpacity(0);
    sprite->setOpacity(kOpaque);
    startTyping();
}

void Dialog::leave() {
    sprite->runAction(fadeOut(0.2f));
    state = State::Leaving;
}

void Dialog::startTyping() {
    state = State::Typing;
    voiceId = Globe::playEffect(fmt::format("music/dialog_{}.ogg", row.number));
}

// Spreads the row's typing time, in milliseconds, over its characters: 3000 ms and 45 characters
// give 4 frames each. Empty text returns 0 and avoids dividing by zero.
float Dialog::framesPerCharacter() const {
    return fullText.empty() ? 0 : static_cast<float>(row.typingTime) / 1000 * 60 / static_cast<float>(fullText.size());
}

void Dialog::type() {
    // Adding 1 to the index, and not taking 1 from the size, keeps empty text from wrapping round;
    // it goes straight to holding. With three characters, two are typed one by one below, and this
    // branch shows the third with the whole text.
    if (characterIndex + 1 >= fullText.size()) {
        textLabel->setText(utf8::encode(fullText));
        countdown = kHoldFrames;
        state = State::Holding;
    } else if (countdown > 0) {
        --countdown;
    } else {
        textLabel->setText(utf8::encode(fullText.substr(0, ++characterIndex)));
        countdown = framesPerCharacter();
    }
}

// Brings the bubble to its finished look even if the typing was cut short: fully opaque, voice
// stopped, whole text shown. It runs again on each update spent in Done, with the same result.
void Dialog::settle() {
    sprite->stopAllActions();
    sprite->setOpacity(kOpaque);
    audio::stopEffect(voiceId);
    textLabel->setText(utf8::encode(fullText));
}

} // namespace game
