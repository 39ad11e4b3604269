/*
 * Helpers shared by the game's screens: conversion of text and numbers, random numbers, geometry,
 * outlined labels and sound. The sound functions share the flag isPlaySound: while it is off, new
 * effects are refused, but music is still started and then paused, so that setSound can resume it.
 */
#include "game/foundation/Globe.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/Build.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace game {
namespace {

bool isVoice(std::string_view file) {
    return file.starts_with("music/dialog_") || file.starts_with("music/sfx_dialog_");
}

} // namespace

std::string Globe::intToString(int value) {
    return std::to_string(value);
}

int Globe::stringToInt(std::string_view text) {
    // Reads the number at the front, so "12,5" gives 12 and text without one gives 0. Values too
    // large for an int are clamped: "99999999999" gives 2147483647.
    return static_cast<int>(std::clamp<long>(std::strtol(std::string(text).c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::string Globe::intArrayToString(std::span<const int> values) {
    std::string text;
    // Each value is followed by a comma, the last one too: 1 and 2 give "1,2,". No values give an
    // empty text.
    for (const int value : values) text += std::to_string(value) + ',';
    return text;
}

std::string Globe::ws2s(const std::wstring& text) {
    // Takes each wchar_t as a whole character, which holds where it has 32 bits, as on Linux and
    // Android.
    return utf8::encode(std::u32string(text.begin(), text.end()));
}

std::wstring Globe::s2ws(const std::string& text) {
    const std::u32string characters = utf8::decode(text);
    return {characters.begin(), characters.end()};
}

void Globe::seedRandom() {
    srand48(clockSeconds());
}

int Globe::getRandom(int bound) {
    // The result runs from 0 to bound - 1, so 6 gives 0 to 5. A bound of 0 would divide by zero.
    return bound == 0 ? 0 : static_cast<int>(lrand48() % bound);
}

float Globe::getAngle(Vec2 from, Vec2 to) {
    constexpr float kDegreesPerRadian = 57.29578f;
    // Equal points would give 0 / 0, which is not a number.
    if (from == to) return 0;
    const Vec2 offset = to - from;
    const float angle = std::atan(offset.y / offset.x) * kDegreesPerRadian;
    // The arctangent cannot tell opposite directions apart, so the sign of x decides: an offset of
    // (-1, -1) gives 45, and (1, 1) gives 45 + 180 = 225.
    return offset.x > 0 ? angle + 180 : angle;
}

bool Globe::rectContainsPoint(const Rect& rect, Vec2 point) {
    if (!rect.contains(point)) return false;
    // A hit also plays the button sound, so test each press once and do not use this for plain
    // geometry.
    playEffect("button.ogg");
    return true;
}

ActionPtr Globe::moveForBeser(Vec2 control1, Vec2 control2, Vec2 end, float seconds) {
    return bezierTo(seconds, control1, control2, end);
}

Ref<Label> Globe::addTextByStroke(std::string_view text, std::string_view font, int size, Color color, float stroke) {
    const auto face = Font::trueType(font, size);
    auto label = make<Label>(face, text);
    label->setAlignment(Align::Centre)->setColor(color);
    // The outline is four black copies behind the label, each moved by the stroke width in one
    // direction. They are labels of their own, so a later setText on the returned label does not
    // change them.
    for (const Vec2 offset : {Vec2{0, stroke}, Vec2{0, -stroke}, Vec2{-stroke, 0}, Vec2{stroke, 0}})
        addLabel(label, face, text, {.at = label->getCentre() + offset, .z = -1, .color = kBlack})
            ->setAlignment(Align::Centre);
    return label;
}

void Globe::playBgSound(std::string_view file, bool loop) {
    audio::playMusic(file, loop);
    if (!isPlaySound) audio::pauseMusic();
}

int Globe::playEffect(std::string_view file, bool loop) {
    // A voice file may be absent, and then kNoSound is returned without asking the audio engine.
    // Other files are passed on unchecked.
    if (!isPlaySound || (isVoice(file) && !files::exists(file))) return kNoSound;
    return audio::playEffect(file, loop);
}

void Globe::pauseSound() {
    audio::pauseMusic();
}

void Globe::setSound(bool on) {
    isPlaySound = on;
    if (on)
        audio::resumeMusic();
    else
        audio::pauseMusic();
}

void Globe::closeBgSound() {
    // Removes the audio device itself, as Application::shutDown does, where pauseSound only pauses
    // the music.
    audio::setDevice(nullptr);
}

} // namespace game
