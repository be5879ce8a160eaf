/*
 * Stores the level's flags by position: index_ maps a name to the slot it has in both names_ and
 * values_.
 */
#include "runtime/var.h"

namespace esc::rt {

Var::Var(const std::vector<std::string>& flags) {
    // A repeated name keeps its first slot: a, b, a gives two slots, 0 and 1.
    for (auto& f : flags)
        if (index_.emplace(f, names_.size()).second) names_.push_back(f);
    values_.assign(names_.size(), 0);
}

std::optional<bool> Var::get(const std::string& name) const {
    auto it = index_.find(name);
    if (it == index_.end()) return std::nullopt;
    return values_[it->second] != 0;
}

bool Var::isSet(const std::string& name) const { return get(name).value_or(false); }

bool Var::isClear(const std::string& name) const {
    auto v = get(name);
    return v && !*v;
}

bool Var::set(const std::string& name) {
    auto it = index_.find(name);
    if (it == index_.end()) return false;
    bool was = values_[it->second];
    values_[it->second] = 1;
    // The value is written first, so the callback already reads the flag as set.
    if (!was && onSet) onSet();
    return true;
}

void Var::resetVar() {
    Pause = false;
    gameScore = 0;
    cframe = 0;
    values_.assign(names_.size(), 0);
}

}  // namespace esc::rt
