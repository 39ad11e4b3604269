/*
 * Plays music and effects through SDL_mixer. Opening installs this device only if both the audio
 * subsystem and the mixer start; otherwise the silent one stays. Music is a single stream, while
 * effects are kept decoded by file name and played on any free channel. A table of ids by channel
 * lets one effect be stopped later.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kLoopForever = -1;

/// The stream is closed here because the mixer leaves it open when the file is cut short.
Mix_Chunk* decode(const std::string& file) {
    SDL_RWops* stream = SDL_RWFromFile(files::resolve(file).c_str(), "rb");
    if (!stream) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, SDL_FALSE);
    SDL_RWclose(stream);
    return chunk;
}

/// The sound card. Music is streamed; an effect is decoded once and kept.
class MixerDevice : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(kChannels); }

    ~MixerDevice() override {
        // Music and chunks must be freed while the mixer is open. Left to the members' own
        // destructors, that would happen after Mix_CloseAudio.
        music.reset();
        effects.clear();
        Mix_CloseAudio();
    }

    void playMusic(const std::string& file, bool loop) override {
        music.reset(Mix_LoadMUS(files::resolve(file).c_str()));
        if (!music) return reportFault(file, "not a whole sound");
        Mix_PlayMusic(music.get(), loop ? kLoopForever : 0);
        // Lifts a pause left from the music before, since the new piece counts as playing.
        Mix_ResumeMusic();
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    // Freeing the music also halts it.
    void stopMusic() override { music.reset(); }

    void playEffect(int id, const std::string& file, bool loop) override {
        const auto [entry, isNew] = effects.try_emplace(file);
        // A failed decode leaves a null entry, so a broken file is not decoded again.
        if (isNew) entry->second.reset(decode(file));
        if (!entry->second) return reportFault(file, "not a whole sound");
        const int channel = Mix_PlayChannel(kEveryChannel, entry->second.get(), loop ? kLoopForever : 0);
        // The channel is -1 when all are busy, and the effect is then dropped. Otherwise the new
        // id overwrites that of the effect that last used the channel, so an old id cannot stop
        // the new effect.
        if (channel >= 0) idOnChannel[channel] = id;
    }

    void stopEffect(int id) override {
        for (int channel = 0; channel < kChannels; ++channel)
            if (idOnChannel[channel] == id) Mix_HaltChannel(channel);
    }

    void stopAllEffects() override { Mix_HaltChannel(kEveryChannel); }
    void setEffectsPaused(bool paused) override { paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel); }

private:
    struct Free {
        void operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    std::unique_ptr<Mix_Music, Free> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
    std::array<int, kChannels> idOnChannel{};
};

} // namespace

void audio::openDevice() {
    constexpr int kSampleRate = 44100;
    constexpr int kStereo = 2;
    constexpr int kBufferSamples = 1024;

    // Destroys an earlier MixerDevice first, so that its Mix_CloseAudio comes before the
    // Mix_OpenAudio below and not after it.
    setDevice(nullptr);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0)
        setDevice(std::make_unique<MixerDevice>());
    else
        log("No sound device; the game will be silent.");
}

} // namespace engine
