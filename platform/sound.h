#pragma once
// Named sounds, played once or looped; every call is recorded so tests can assert on it.
#include <functional>
#include <string>
#include <vector>

#include "platform/clip.h"

namespace esc {

class SoundService {
public:
    struct Call {
        double timeMs;
        std::string name;  // "" for a stop of all sounds
        double startMs;
        int loops;
        ScopeId scope;
    };

    virtual ~SoundService() = default;
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

    // Plays the named sound from startMs, `loops` times in all (1: once). Returns its voice.
    uint64_t play(const std::string& name, double startMs, int loops, ScopeId scope);
    void stop(uint64_t voice);  // one sound, such as a level's music
    void stopAll();
    void stopScope(ScopeId scope);  // the sounds a package started end with it

    const std::vector<Call>& calls() const { return calls_; }
    size_t playing() const { return playing_.size(); }  // sounds started and not stopped

protected:
    virtual void startVoice(uint64_t id, const std::string& name, double startMs, int loops) {
        (void)id, (void)name, (void)startMs, (void)loops;
    }
    virtual void stopVoice(uint64_t id) { (void)id; }

private:
    struct Voice {
        uint64_t id;
        ScopeId scope;
        bool looped;
    };
    std::function<double()> clock_;
    std::vector<Call> calls_;
    std::vector<Voice> playing_;
    uint64_t lastId_ = 0;
};

}  // namespace esc
