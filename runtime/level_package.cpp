/*
 * Turns a level's tables into a running package. createLevel runs validate before it constructs a
 * LevelPackage, whose builder makes the clip tree under root_; on problems it traces each message
 * and puts the first in the caller's error string.
 */
#include "runtime/level_package.h"

#include "runtime/validate.h"

namespace esc::rt {

LevelPackage::LevelPackage(const PackageHost& host, const LevelData& data)
    : rt_(*host.platform, host.scope, data), builder_(rt_) {
    root_ = host.platform->stage.create(builder_.root(), "root", host.scope);
}

LevelPackage::~LevelPackage() {
    // Clips go before the definitions they were made from.
    if (root_) root_->destroy();
    root_.reset();
}

// Gives 1 for set, 0 for clear and -1 for an undeclared name. Pause is a field of Var, not an
// indexed flag, so it is answered before the lookup.
int LevelPackage::flag(const std::string& name) const {
    if (name == "Pause") return rt_.var.Pause ? 1 : 0;
    auto v = rt_.var.get(name);
    return v ? (*v ? 1 : 0) : -1;
}

Game* LevelPackage::game() const {
    Clip* g = root_ ? root_->child("gameMc") : nullptr;
    return g ? g->stateAs<Game>() : nullptr;
}

PackageInstance* createLevel(const PackageHost& host, const LevelData& data, std::string* error) {
    auto problems = validate(data);
    if (!problems.empty()) {
        if (error) {
            *error = problems.front();
            if (problems.size() > 1) *error += " (and " + std::to_string(problems.size() - 1) + " more)";
        }
        for (auto& p : problems) host.platform->trace(p);
        return nullptr;
    }
    return new LevelPackage(host, data);
}

}  // namespace esc::rt
