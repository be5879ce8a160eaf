#pragma once
// A level loaded in-process on a headless platform, driven by inline input scripts.
#include <map>
#include <sstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/script.h"
#include "runtime/level_package.h"
#include "tests/fixture/fixture.h"

namespace esc::rt::test {

// Keeps the voices that are still sounding, so a test can count copies of the music.
class VoiceCount : public SoundService {
public:
    std::map<uint64_t, std::string> live;
    int liveNamed(const std::string& name) const;

protected:
    void startVoice(uint64_t id, const std::string& name, double, int) override { live[id] = name; }
    void stopVoice(uint64_t id) override { live.erase(id); }
};

class Room : public ScriptHost {
public:
    explicit Room(LevelData d = fixtureLevel());
    ~Room() override;

    Platform p;
    LevelData data;  // the package reads it for as long as it lives
    std::unique_ptr<PackageInstance> pkg;
    Game* gm = nullptr;
    VoiceCount* voices = nullptr;

    std::string label() override;
    std::string screen() override { return ""; }
    std::optional<bool> flag(const std::string& name) override;

    // Runs an inline script; "" when it ran through, else the runner's message.
    std::string run(const std::string& script);
    void toP1();  // title, instructions, set-up, first view
    void go(int view);
    void tick(int n = 1);
    void wait(double ms);

    Clip& game() { return gm->g(); }
    Var& var() { return gm->var(); }
    Clip* vis(const std::string& path) { return p.stage.findVisible(path); }
    Clip* strip() { return gm->invMc1.get(); }
    Clip* inStrip(const std::string& name);  // visible or not
    Clip* ctl(const std::string& name) { return gm->ctl(name); }
    bool inputOn() { return game().mouseEnabled() && game().mouseChildren(); }
    // Items of the bar, oldest first, by name.
    std::vector<std::string> bar();

    size_t mark() const { return p.sound->calls().size(); }
    std::vector<std::string> soundsSince(size_t mark) const;  // names, stops left out
    int count(const std::string& sound, size_t since) const;
};

// fixtureLevel() with changes.
template <class F> LevelData variant(F change) {
    LevelData d = fixtureLevel();
    change(d);
    return d;
}
ViewRow& viewOf(LevelData& d, int view);

}  // namespace esc::rt::test
