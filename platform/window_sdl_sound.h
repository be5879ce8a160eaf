#pragma once
// Sound in the window: the game's named sounds made by a small synthesiser (no sound files),
// mixed on SDL audio.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/trace.h"

namespace esc::sdl {

inline constexpr int kRate = 44100;

// Quits one SDL subsystem; the last one out quits SDL, which holds more (a D-Bus connection).
void quitSubSystem(Uint32 flags);

// One named sound as mono samples in [-1, 1]; empty when there is no sound of that name.
std::vector<float> synthesize(const std::string& name, int rate = kRate);

// The voices now sounding. Not thread-safe: the caller locks around start, stop and mix.
class Mixer {
public:
    explicit Mixer(int rate = kRate) : rate_(rate) {}
    // The samples of a sound, made on first use and kept; null for an unknown name.
    // Touches only the bank, never the voices, so it needs no lock.
    const std::vector<float>* load(const std::string& name);
    // Plays pcm from startMs, `loops` times in all, each time from startMs.
    void start(uint64_t id, const std::vector<float>* pcm, double startMs, int loops);
    void stop(uint64_t id);
    void mix(float* out, int frames);
    size_t voices() const { return voices_.size(); }
    double msLeft() const;  // until the last voice ends (voices that loop for hours count so)

private:
    struct Voice {
        uint64_t id;
        const std::vector<float>* pcm;
        size_t from, pos;
        int loopsLeft;
    };
    int rate_;
    std::map<std::string, std::unique_ptr<std::vector<float>>> bank_;
    std::vector<Voice> voices_;
};

class SdlSound : public SoundService {
public:
    // The audio device is opened now, or with openNow false when open() is called: sounds played
    // before then wait in the mixer and start with it (the window opens it after its first frame,
    // which an audio server's start-up would otherwise delay).
    explicit SdlSound(Trace& trace, bool openNow = true);
    void open();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    bool hasDevice() const { return dev_ != 0; }
    size_t voices();  // voices the mixer still plays
    // Pauses the device while nothing sounds, so that SDL's audio thread does not mix silence;
    // the next sound starts it again.
    void rest();
    // Real ms until rest() may have work: the mixer's voices end; kNever while the device rests.
    double restDueMs();
    bool deviceRuns() const { return dev_ && SDL_GetAudioDeviceStatus(dev_) == SDL_AUDIO_PLAYING; }

protected:
    void startVoice(uint64_t id, const std::string& name, double startMs, int loops) override;
    void stopVoice(uint64_t id) override;

private:
    Trace& trace_;
    Mixer mixer_;
    bool audioInit_ = false, paused_ = true, opened_ = false;
    SDL_AudioDeviceID dev_ = 0;
};

}  // namespace esc::sdl
