/*
 * Passes sound requests to the one current device, after checking that the file to be played
 * exists. It keeps its own record of the music's state, so that pausing works only on playing
 * music and resuming only on paused music. The device is silent until another is set.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

enum class Music { Stopped, Playing, Paused };

Music music = Music::Stopped;
int lastEffectId = 0;

/// Never destroyed: a node's destructor may stop a sound while the process exits.
std::unique_ptr<AudioDevice>& device() {
    static auto& current = *new std::unique_ptr<AudioDevice>(std::make_unique<AudioDevice>());
    return current;
}

bool isThere(std::string_view file) {
    if (files::exists(file)) return true;
    reportFault(file, "missing or unreadable");
    return false;
}

} // namespace

void setDevice(std::unique_ptr<AudioDevice> newDevice) {
    // Null becomes a silent device, so callers of device() need no check.
    device() = newDevice ? std::move(newDevice) : std::make_unique<AudioDevice>();
    music = Music::Stopped;
}

void playMusic(std::string_view file, bool loop) {
    // The old music stops even if the new file turns out to be missing.
    stopMusic();
    if (!isThere(file)) return;
    device()->playMusic(std::string(file), loop);
    music = Music::Playing;
}

void pauseMusic() {
    if (music != Music::Playing) return;
    device()->setMusicPaused(true);
    music = Music::Paused;
}

void resumeMusic() {
    if (music != Music::Paused) return;
    device()->setMusicPaused(false);
    music = Music::Playing;
}

void stopMusic() {
    device()->stopMusic();
    music = Music::Stopped;
}

bool isMusicPlaying() {
    return music == Music::Playing;
}

int playEffect(std::string_view file, bool loop) {
    // Counts up for a missing file too, so the caller still gets an id of its own.
    ++lastEffectId;
    if (isThere(file)) device()->playEffect(lastEffectId, std::string(file), loop);
    return lastEffectId;
}

void stopEffect(int id) {
    // MixerDevice marks channels not yet used with 0, so 0 must not reach it as an id.
    if (id > 0) device()->stopEffect(id);
}

void stopAllEffects() {
    device()->stopAllEffects();
}

void setEffectsPaused(bool paused) {
    device()->setEffectsPaused(paused);
}

} // namespace engine::audio
