#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Where sound goes. This base is the silent device; `audio::openDevice` swaps in the sound card.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void playMusic(const std::string& /*file*/, bool /*loop*/) {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void stopMusic() {}
    virtual void playEffect(int /*id*/, const std::string& /*file*/, bool /*loop*/) {}
    virtual void stopEffect(int /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsPaused(bool /*paused*/) {}
};

/// One piece of music and any number of effects. A missing file is a fault with or without a sound card.
namespace audio {

/// Starts using the sound card. Without one the game stays silent.
void openDevice();
/// Null returns to silence.
void setDevice(std::unique_ptr<AudioDevice> device);

void playMusic(std::string_view file, bool loop);
void pauseMusic();
void resumeMusic();
void stopMusic();
bool isMusicPlaying();

/// Returns an id above 0 that is never used again.
int playEffect(std::string_view file, bool loop);
/// An id that names no playing effect stops nothing.
void stopEffect(int id);
void stopAllEffects();
void setEffectsPaused(bool paused);

} // namespace audio

} // namespace engine
