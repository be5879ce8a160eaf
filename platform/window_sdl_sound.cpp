/*
 * Renders named sounds from short lists of notes and mixes them into an SDL audio stream. A name
 * goes through the score table to a list of notes, each note is added into one mono buffer, and
 * the mixer keeps that buffer for as long as it lives. Playing a sound adds a voice that points
 * into the kept buffer, and SDL's callback advances the voices on its own thread. Once a device
 * exists, access to the voices therefore goes through the device lock. Opening comes at most once;
 * if it fails, later sounds are dropped silently.
 */
#include "platform/window_sdl_sound.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace esc::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Note {
    double at, len;  // seconds
    double f0, f1;   // Hz, swept exponentially; for noise f0 is the low-pass corner
    double amp;
    Wave wave;
    // The button's 30 over .09 s leaves exp(-2.7), about 7 percent of the level.
    double decay = 0;      // exponential decay per second; 0 holds
    double attack = 0.004;  // seconds
};

// Adds one note into out, which only ever grows, so overlapping notes sum whatever their order. f0
// must not be zero, since the sweep divides by it.
void render(std::vector<float>& out, int rate, const Note& n) {
    size_t first = size_t(n.at * rate), count = size_t(n.len * rate);
    if (out.size() < first + count) out.resize(first + count, 0.f);
    // The quarter-length cap keeps the fade inside very short notes: the click's .012 s note fades
    // over .003 s.
    double release = std::min(0.02, n.len / 4), phase = 0, lp = 0;
    // Seeded from the note itself, so a noise note gives the same samples at each rendering.
    uint32_t seed = 0x9e3779b9u ^ uint32_t(n.f0 * 1000 + n.at * 77);
    // Coefficient of a one-pole low-pass, used by noise alone: a 400 Hz corner at 44100 gives
    // about 0.055.
    double k = 1 - std::exp(-2 * kPi * n.f0 / rate);
    for (size_t i = 0; i < count; ++i) {
        double t = double(i) / rate;
        double env = std::min(1.0, t / n.attack) * std::exp(-n.decay * t);
        if (n.len - t < release) env *= (n.len - t) / release;  // ends at zero: no click
        // Equal times give equal ratios: a sweep from 440 to 170 Hz passes about 273 Hz halfway,
        // not 305.
        double f = n.f0 * std::pow(n.f1 / n.f0, t / n.len);
        // Summing the phase step by step keeps the wave continuous while f changes; wrapping it to
        // [0, 1) is what the shapes below rely on.
        phase += f / rate;
        phase -= std::floor(phase);
        double v = 0;
        switch (n.wave) {
            case Wave::Sine: v = std::sin(2 * kPi * phase); break;
            case Wave::Triangle: v = 4 * std::abs(phase - 0.5) - 1; break;
            case Wave::Square: v = phase < 0.5 ? 1 : -1; break;
            case Wave::Saw: v = 2 * phase - 1; break;
            case Wave::Noise:
                seed = seed * 1664525u + 1013904223u;
                // The top 24 bits of the seed become a value in [-1, 1), and lp moves the fraction
                // k towards it.
                lp += k * ((double(seed >> 8) / double(1u << 24)) * 2 - 1 - lp);
                v = lp * 2;
                break;
        }
        out[first + i] += float(v * env * n.amp);
    }
}

// Twelve steps double the frequency; -2 from 440 gives about 392 Hz.
double semitone(double base, int steps) { return base * std::pow(2.0, steps / 12.0); }

// An unknown name gives no notes, hence an empty buffer, which Mixer::load turns into null.
std::vector<Note> score(const std::string& name) {
    using W = Wave;
    if (name == "button") return {{0, .09, 880, 880, .45, W::Sine, 30}, {0, .06, 1760, 1760, .12, W::Sine, 40}};
    if (name == "click") return {{0, .03, 6000, 6000, .5, W::Noise, 120}, {0, .012, 2400, 2400, .1, W::Square}};
    if (name == "catch") return {{0, .12, 520, 820, .45, W::Triangle, 12}};
    if (name == "drop") return {{0, .18, 440, 170, .5, W::Sine, 14}, {0, .06, 400, 400, .35, W::Noise, 50}};
    if (name == "dropfail") return {{0, .11, 185, 185, .22, W::Square}, {.14, .18, 147, 147, .22, W::Square}};
    if (name == "collect")
        return {{0, .22, 1047, 1047, .3, W::Triangle, 14},
                {.06, .22, 1319, 1319, .3, W::Triangle, 14},
                {.12, .22, 1568, 1568, .3, W::Triangle, 14},
                {.18, .3, 2093, 2093, .3, W::Triangle, 10}};
    if (name == "dooropen")
        return {{0, .75, 95, 140, .18, W::Saw, 0, .15},
                {0, .7, 900, 900, .12, W::Noise, 0, .2},
                {.65, .12, 60, 55, .4, W::Sine, 30}};
    if (name == "win") {
        std::vector<Note> v = {{0, .16, 523, 523, .3, W::Triangle, 6},
                               {.14, .16, 659, 659, .3, W::Triangle, 6},
                               {.28, .16, 784, 784, .3, W::Triangle, 6},
                               {.42, .8, 1047, 1047, .3, W::Triangle, 3}};
        for (double f : {523.0, 659.0, 784.0}) v.push_back({.42, .8, f, f, .12, W::Sine, 3, .02});
        return v;
    }
    if (name == "bgsnd") {
        // Sixteen beats of a soft minor-pentatonic line over a slow bass; every note ends
        // inside the bar, so the loop is seamless.
        const double beat = .5;
        const int melody[16] = {0, 3, 5, 7, 5, 3, 0, -2, 0, 3, 7, 10, 7, 5, 3, 0};
        const double bass[8] = {110, 110, 87.31, 87.31, 130.81, 130.81, 98, 98};
        std::vector<Note> v;
        for (int i = 0; i < 16; ++i) {
            double f = semitone(440, melody[i]);
            v.push_back({i * beat, .45, f, f, .1, W::Sine, 3, .02});
        }
        for (int i = 0; i < 8; ++i) v.push_back({i * 2 * beat, .95, bass[i], bass[i], .12, W::Triangle, 1.5, .03});
        return v;
    }
    return {};
}

}  // namespace

std::vector<float> synthesize(const std::string& name, int rate) {
    std::vector<float> out;
    for (const Note& n : score(name)) render(out, rate, n);
    // The last notes end at 7.95 s; without the padding to 8 s each repeat would come in 50 ms
    // early.
    if (name == "bgsnd") out.resize(size_t(8.0 * rate), 0.f);  // exactly sixteen beats
    return out;
}

// ---- mixer ----

const std::vector<float>* Mixer::load(const std::string& name) {
    auto it = bank_.find(name);
    if (it != bank_.end()) return it->second.get();
    auto pcm = std::make_unique<std::vector<float>>(synthesize(name, rate_));
    // Unknown names are not stored, so the bank holds no empty buffer.
    if (pcm->empty()) return nullptr;
    // Voices keep this raw pointer, so an entry must stay in the bank while a voice may use it.
    return bank_.emplace(name, std::move(pcm)).first->second.get();
}

void Mixer::start(uint64_t id, const std::vector<float>* pcm, double startMs, int loops) {
    if (!pcm) return;
    size_t from = size_t(std::max(0.0, startMs) * rate_ / 1000);
    // Ensures pos is inside the buffer, because mix reads a sample before it checks the end.
    if (from >= pcm->size()) return;
    if (voices_.size() >= 32) voices_.erase(voices_.begin());  // the oldest, likely ending anyway
    voices_.push_back({id, pcm, from, from, std::max(1, loops)});
}

void Mixer::stop(uint64_t id) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; }),
                  voices_.end());
}

double Mixer::msLeft() const {
    double samples = 0;
    for (auto& v : voices_) {
        // The rest of this pass plus the full passes to come: a fresh 1 s sound from 250 ms with 3
        // loops gives 750 + 2 * 750 = 2250 ms. Voices overlap, so the longest counts, not the sum.
        double left = double(v.pcm->size() - v.pos) + double(std::max(0, v.loopsLeft - 1)) * double(v.pcm->size() - v.from);
        samples = std::max(samples, left);
    }
    return samples * 1000.0 / rate_;
}

void Mixer::mix(float* out, int frames) {
    std::fill(out, out + frames, 0.f);
    for (auto& v : voices_) {
        const auto& pcm = *v.pcm;
        for (int i = 0; i < frames && v.loopsLeft > 0; ++i) {
            out[i] += pcm[v.pos];
            // A repeat goes back to from, not to the start of the buffer, and can happen in the
            // middle of a block.
            if (++v.pos >= pcm.size()) v.pos = v.from, --v.loopsLeft;
        }
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.loopsLeft <= 0; }),
                  voices_.end());
    // Voices are summed at full level, so several together can pass 1.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

// ---- SDL audio ----

void quitSubSystem(Uint32 flags) {
    SDL_QuitSubSystem(flags);
    // With 0, SDL_WasInit returns the mask of all subsystems still running.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

SdlSound::SdlSound(Trace& trace, bool openNow) : trace_(trace) {
    if (openNow) open();
}

void SdlSound::open() {
    if (opened_) return;
    // Set before the attempt, so a failure is not retried; opened_ with dev_ still 0 means silence
    // from then on.
    opened_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace_(std::string("sound: no audio (") + SDL_GetError() + "), playing silently");
        return;
    }
    // Kept apart from dev_, so the destructor releases the subsystem even when no device could be
    // opened.
    audioInit_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.userdata = &mixer_;
    want.callback = [](void* m, Uint8* stream, int len) {
        static_cast<Mixer*>(m)->mix(reinterpret_cast<float*>(stream), len / int(sizeof(float)));
    };
    // Allowing no format changes makes SDL convert for the hardware, so the callback can count on
    // mono floats at kRate. The device starts paused, matching paused_.
    dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (dev_ == 0) {
        trace_(std::string("sound: no audio device (") + SDL_GetError() + "), playing silently");
        return;
    }
    if (mixer_.voices() != 0) SDL_PauseAudioDevice(dev_, 0), paused_ = false;  // what waited for it
}

SdlSound::~SdlSound() {
    if (dev_) SDL_CloseAudioDevice(dev_);  // stops the callback before the mixer goes
    if (audioInit_) quitSubSystem(SDL_INIT_AUDIO);
}

size_t SdlSound::voices() {
    // Before open, the waiting voices count; after a failed open, any left in the mixer will not
    // play and are reported as 0.
    if (!dev_) return opened_ ? 0 : mixer_.voices();
    SDL_LockAudioDevice(dev_);
    size_t n = mixer_.voices();
    SDL_UnlockAudioDevice(dev_);
    return n;
}

void SdlSound::rest() {
    if (!dev_ || paused_ || voices() != 0) return;
    SDL_PauseAudioDevice(dev_, 1);
    paused_ = true;
}

double SdlSound::restDueMs() {
    if (!dev_ || paused_) return std::numeric_limits<double>::infinity();
    SDL_LockAudioDevice(dev_);
    double ms = mixer_.msLeft();
    SDL_UnlockAudioDevice(dev_);
    // The callback mixes a buffer ahead; a little past the end, the voices are gone.
    return ms + 50;
}

void SdlSound::startVoice(uint64_t id, const std::string& name, double startMs, int loops) {
    // Done before taking the lock, so synthesising a new sound does not hold up the callback.
    const std::vector<float>* pcm = mixer_.load(name);
    if (!pcm) {
        trace_("sound: no sound named \"" + name + "\"");
        return;
    }
    if (!dev_) {
        if (!opened_) mixer_.start(id, pcm, startMs, loops);  // no callback runs yet: no lock
        return;
    }
    SDL_LockAudioDevice(dev_);
    mixer_.start(id, pcm, startMs, loops);
    SDL_UnlockAudioDevice(dev_);
    // Resumed only after the voice is in, so the first block mixed already contains it.
    if (paused_) SDL_PauseAudioDevice(dev_, 0), paused_ = false;
}

void SdlSound::stopVoice(uint64_t id) {
    if (!dev_) {
        if (!opened_) mixer_.stop(id);
        return;
    }
    SDL_LockAudioDevice(dev_);
    mixer_.stop(id);
    SDL_UnlockAudioDevice(dev_);
}

}  // namespace esc::sdl
