#pragma once
// The flags record of one loaded level: Pause, gameScore, cframe and the level's flags.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace esc::rt {

class Var {
public:
    explicit Var(const std::vector<std::string>& flags);

    bool Pause = false;
    double gameScore = 0;
    double cframe = 0;

    // A name the record does not declare is neither set nor clear, and is never written.
    bool isSet(const std::string& name) const;
    bool isClear(const std::string& name) const;
    std::optional<bool> get(const std::string& name) const;
    bool declared(const std::string& name) const { return index_.count(name) != 0; }
    bool set(const std::string& name);  // false for an undeclared name
    void resetVar();
    std::function<void()> onSet;  // after a flag goes from clear to set
    const void* onSetOwner = nullptr;  // who set onSet, so that only it takes it away
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, size_t> index_;
    std::vector<char> values_;
};

}  // namespace esc::rt
