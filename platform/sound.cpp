#include "platform/sound.h"

#include <algorithm>

namespace esc {

uint64_t SoundService::play(const std::string& name, double startMs, int loops, ScopeId scope) {
    if (calls_.size() >= 100000) calls_.erase(calls_.begin(), calls_.begin() + 50000);
    calls_.push_back({clock_ ? clock_() : 0, name, startMs, loops, scope});
    uint64_t id = ++lastId_;
    // Effects are short and the music loops; a voice list that only grows would leak. Only a
    // voice that plays once may be forgotten: a forgotten loop could never be stopped.
    if (playing_.size() > 256) {
        auto once = std::find_if(playing_.begin(), playing_.end(), [](const Voice& v) { return !v.looped; });
        if (once != playing_.end()) playing_.erase(once);
    }
    playing_.push_back({id, scope, loops != 1});
    startVoice(id, name, startMs, loops);
    return id;
}

void SoundService::stop(uint64_t voice) {
    for (auto it = playing_.begin(); it != playing_.end(); ++it)
        if (it->id == voice) {
            stopVoice(voice);
            playing_.erase(it);
            return;
        }
}

void SoundService::stopAll() {
    calls_.push_back({clock_ ? clock_() : 0, "", 0, 0, 0});
    for (auto& v : playing_) stopVoice(v.id);
    playing_.clear();
}

void SoundService::stopScope(ScopeId scope) {
    for (auto& v : playing_)
        if (v.scope == scope) stopVoice(v.id);
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(), [&](const Voice& v) { return v.scope == scope; }),
                   playing_.end());
}

}  // namespace esc
