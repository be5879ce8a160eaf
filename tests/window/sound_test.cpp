// The window's sound: the synthesised sounds, the mixer, and the SDL audio service.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/window_sdl_sound.h"

namespace esc::testing {
namespace {

using sdl::kRate;

// "bgsnd" has to stay last: the synth test takes the last sound for the music and holds all those
// before it to an effect's length.
const char* const kNames[] = {"button", "catch", "drop", "dropfail", "click", "collect", "dooropen", "win", "bgsnd"};

// The largest distance from zero, whichever the sign; 0 for an empty list.
float peak(const std::vector<float>& v) {
    float p = 0;
    for (float s : v) p = std::max(p, std::abs(s));
    return p;
}

TEST(SynthTest, EverySoundIsAudibleUnclippedAndItsOwn) {
    std::vector<std::vector<float>> all;
    for (const char* n : kNames) {
        auto pcm = sdl::synthesize(n);
        ASSERT_FALSE(pcm.empty()) << n;
        EXPECT_GT(peak(pcm), 0.05f) << n;
        EXPECT_LE(peak(pcm), 1.0f) << n;
        // No click at either end.
        EXPECT_LT(std::abs(pcm.front()), 0.01f) << n;
        EXPECT_LT(std::abs(pcm.back()), 0.01f) << n;
        // Compared with the sounds made before it, so each pair is checked once. all is filled in
        // the order of kNames, which makes i the index of the right name.
        for (size_t i = 0; i < all.size(); ++i) EXPECT_NE(all[i], pcm) << n << " sounds like " << kNames[i];
        all.push_back(std::move(pcm));
    }
    // Taken after the last push_back, since growing the vector would leave the reference dangling.
    const auto& music = all.back();
    // Sizes are samples, and kRate is samples a second: an effect stays under 2 seconds and the
    // music runs over 4.
    for (size_t i = 0; i + 1 < all.size(); ++i)
        EXPECT_LT(all[i].size(), size_t(2 * kRate)) << kNames[i] << " is an effect: short";
    EXPECT_GT(music.size(), size_t(4 * kRate)) << "the music is a tune, not a beep";
    EXPECT_TRUE(sdl::synthesize("nosuchsound").empty());
}

// Mixes until the voices end (or a limit), returning everything heard.
std::vector<float> drain(sdl::Mixer& m, size_t limit) {
    // An empty out forces one block even with no voice, so silence can be checked too. The result
    // is whole blocks: a limit of 1000 gives up to 1024 samples.
    std::vector<float> out;
    float buf[512];
    while (out.size() < limit && (m.voices() > 0 || out.empty())) {
        m.mix(buf, 512);
        out.insert(out.end(), buf, buf + 512);
    }
    return out;
}

TEST(MixerTest, PlaysFromTheOffsetAsManyTimesAsAsked) {
    sdl::Mixer m;
    const auto* pcm = m.load("catch");
    ASSERT_NE(pcm, nullptr);
    EXPECT_EQ(m.load("catch"), pcm) << "made once, then kept";
    EXPECT_EQ(m.load("nosuchsound"), nullptr);
    // Covers a start inside the sound, repeats, both together, and a loop count of 0, which plays
    // once.
    const struct {
        double startMs;
        int loops;
    } cases[] = {{0, 1}, {40, 1}, {0, 3}, {40, 2}, {0, 0}};
    for (auto c : cases) {
        m.start(1, pcm, c.startMs, c.loops);
        // The longest case takes three times the sound, so this limit only ends a voice that would
        // not stop.
        std::vector<float> heard = drain(m, 10 * pcm->size());
        std::vector<float> expect;
        size_t from = size_t(c.startMs * kRate / 1000);
        // Each repeat begins again at the offset, not at the sound's start: 40 ms with 2 loops is
        // twice the part after 40 ms.
        for (int i = 0; i < std::max(1, c.loops); ++i) expect.insert(expect.end(), pcm->begin() + long(from), pcm->end());
        ASSERT_GE(heard.size(), expect.size()) << c.startMs << " ms, " << c.loops << " loops";
        EXPECT_TRUE(std::equal(expect.begin(), expect.end(), heard.begin())) << c.startMs << " ms, " << c.loops;
        // The last block reaches past the sound's end, and that rest must be exactly zero.
        EXPECT_EQ(peak({heard.begin() + long(expect.size()), heard.end()}), 0.f) << "silent once done";
    }
    m.start(1, pcm, 1e6, 1);
    EXPECT_EQ(m.voices(), 0u) << "an offset past the end plays nothing";
}

// The loop sleeps until the voices end, then rests the device: how long they have left.
TEST(MixerTest, KnowsHowLongItsVoicesHaveLeft) {
    sdl::Mixer m;
    EXPECT_EQ(m.msLeft(), 0);
    const auto* pcm = m.load("catch");
    ASSERT_NE(pcm, nullptr);
    // Were the sound 200 ms long, three times from 40 ms would leave 480 ms, and 470 after the 10
    // ms mixed below.
    const double whole = pcm->size() * 1000.0 / kRate;
    m.start(1, pcm, 40, 3);  // the first time from 40 ms, and twice more from 40 ms
    EXPECT_NEAR(m.msLeft(), 3 * (whole - 40), 0.1);
    float buf[441];  // 10 ms
    m.mix(buf, 441);
    EXPECT_NEAR(m.msLeft(), 3 * (whole - 40) - 10, 0.1);
    // This voice must be the shorter one for the check to mean anything: 3 x (whole - 40) - 10
    // exceeds whole once the sound is longer than 65 ms.
    m.start(2, pcm, 0, 1);
    EXPECT_NEAR(m.msLeft(), 3 * (whole - 40) - 10, 0.1) << "the longest voice counts";
    drain(m, 100 * pcm->size());
    EXPECT_EQ(m.msLeft(), 0);
}

TEST(MixerTest, StoppedVoicesFallSilentAndOthersPlayOn) {
    sdl::Mixer m;
    const auto* music = m.load("bgsnd");
    const auto* click = m.load("dooropen");
    // So many loops that the music cannot run out by itself; only stop ends it here.
    m.start(1, music, 0, 1000);
    m.start(2, click, 0, 1);
    float buf[256];
    m.mix(buf, 256);
    m.stop(1);
    // The voice is gone at once, not at the next mix.
    EXPECT_EQ(m.voices(), 1u);
    m.mix(buf, 256);
    // The first mix used up samples 0 to 255, so the other voice goes on at 256, unchanged now
    // that it sounds alone.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(buf[i], (*click)[256 + size_t(i)]);
    m.stop(2);
    m.mix(buf, 256);
    // With no voice left the mixer still writes the buffer, overwriting the previous block with
    // zeros.
    EXPECT_EQ(peak({buf, buf + 256}), 0.f);
}

TEST(MixerTest, ManyVoicesStayBoundedAndClamped) {
    sdl::Mixer m;
    const auto* pcm = m.load("win");
    // A hundred equal voices in step would add up far past 1, so this tries the cap on voices and
    // the clamp on the sum.
    for (uint64_t id = 1; id <= 100; ++id) m.start(id, pcm, 0, 1);
    EXPECT_LE(m.voices(), 32u);
    std::vector<float> heard = drain(m, pcm->size() + 512);
    EXPECT_LE(peak(heard), 1.0f);
}

// Each test picks its audio driver through the environment before it makes a sound service;
// TearDown clears that choice for the next one.
class SdlSoundTest : public ::testing::Test {
protected:
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    static size_t lines(const Trace& t, const std::string& text) {
        return size_t(std::count_if(t.lines().begin(), t.lines().end(),
                                    [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
};

TEST_F(SdlSoundTest, PlaysOnTheDeviceAndStopsAllAtOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Trace trace;
    sdl::SdlSound s(trace);
    ASSERT_TRUE(s.hasDevice()) << (trace.lines().empty() ? "" : trace.lines().back());
    // The arguments are name, start in ms, loops and scope; stopScope further down ends the sounds
    // of one scope.
    s.play("bgsnd", 0, 999, 1);
    s.play("dooropen", 0, 1, 1);
    s.play("nosuchsound", 0, 1, 1);
    EXPECT_EQ(s.voices(), 2u);
    EXPECT_EQ(lines(trace, "nosuchsound"), 1u) << "an unknown name is traced, and silent";
    EXPECT_EQ(s.calls().size(), 3u) << "every call is still recorded";
    s.stopAll();
    EXPECT_EQ(s.voices(), 0u);
    s.play("button", 0, 1, 2);
    s.stopScope(2);
    EXPECT_EQ(s.voices(), 0u);
}

TEST_F(SdlSoundTest, TheDeviceRestsWhileNothingSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Trace trace;
    sdl::SdlSound s(trace);
    ASSERT_TRUE(s.hasDevice());
    EXPECT_FALSE(s.deviceRuns()) << "no sound yet: nothing to mix";
    EXPECT_EQ(s.restDueMs(), std::numeric_limits<double>::infinity()) << "resting: nothing to wait for";
    s.play("click", 0, 1, 1);
    EXPECT_TRUE(s.deviceRuns());
    // A request to rest is ignored while a voice is left.
    s.rest();
    EXPECT_TRUE(s.deviceRuns()) << "a sound still plays";
    double clickMs = sdl::synthesize("click").size() * 1000.0 / kRate;
    EXPECT_GT(s.restDueMs(), 0);
    // The 60 ms allow for what may remain after the last sample is mixed.
    EXPECT_LE(s.restDueMs(), clickMs + 60) << "the loop would sleep past the click's end";
    // the device mixes the click to its end
    for (int i = 0; i < 200 && s.voices() > 0; ++i) SDL_Delay(10);
    // The wait above gives up after 200 x 10 ms, so a stuck device fails here within about 2
    // seconds instead of hanging.
    EXPECT_EQ(s.voices(), 0u);
    s.rest();
    EXPECT_FALSE(s.deviceRuns());
    s.play("button", 0, 1, 1);
    EXPECT_TRUE(s.deviceRuns()) << "the next sound starts it again";
    EXPECT_EQ(s.voices(), 1u);
}

// Opened later (the window opens it after its first frame): what was played before waits for
// the device and then sounds; what was stopped meanwhile does not.
TEST_F(SdlSoundTest, SoundsPlayedBeforeTheDeviceOpensStartWithIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Trace trace;
    // The false leaves the device closed until open is called.
    sdl::SdlSound s(trace, false);
    EXPECT_FALSE(s.hasDevice());
    s.play("bgsnd", 0, 999, 1);
    s.play("dooropen", 0, 1, 2);
    s.stopScope(2);
    // A waiting sound already counts as a voice, though no device runs yet.
    EXPECT_EQ(s.voices(), 1u);
    EXPECT_FALSE(s.deviceRuns());
    s.open();
    ASSERT_TRUE(s.hasDevice()) << (trace.lines().empty() ? "" : trace.lines().back());
    EXPECT_TRUE(s.deviceRuns()) << "the music that waited plays";
    EXPECT_EQ(s.voices(), 1u);
    // A second open must not start the waiting music twice.
    s.open();  // once only
    EXPECT_EQ(s.voices(), 1u);
    s.stopAll();
    EXPECT_EQ(s.voices(), 0u);
    // with no device to open, what waited is dropped, silently but for one line
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    Trace quiet;
    sdl::SdlSound none(quiet, false);
    none.play("bgsnd", 0, 999, 1);
    none.open();
    EXPECT_FALSE(none.hasDevice());
    EXPECT_EQ(none.voices(), 0u);
    EXPECT_EQ(lines(quiet, "playing silently"), 1u);
}

TEST_F(SdlSoundTest, WithoutAnAudioDeviceItPlaysSilentlyAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    Trace trace;
    sdl::SdlSound s(trace);
    EXPECT_FALSE(s.hasDevice());
    for (const char* n : kNames) s.play(n, 0, 1, 1);
    s.stopAll();
    EXPECT_EQ(lines(trace, "playing silently"), 1u);
    // Nine names and one stopAll make ten records: calls are recorded with or without a device.
    EXPECT_EQ(s.calls().size(), std::size(kNames) + 1);
}

}  // namespace
}  // namespace esc::testing
