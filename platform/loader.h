#pragma once
// Loads level packages (shared libraries level-N in the packages folder) and unloads them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/package.h"
#include "platform/platform.h"

namespace esc {

struct LoadedPackage {
    int level = 0;
    ScopeId scope = 0;
    void* handle = nullptr;
    const PackageEntry* entry = nullptr;
    PackageInstance* instance = nullptr;
    ClipPtr root;
};

// A package's library, opened and its entry checked, before anything of it runs.
struct OpenedLibrary {
    void* handle = nullptr;  // null when the package cannot be used
    const PackageEntry* entry = nullptr;
};

class PackageLoader {
public:
    using Done = std::function<void(std::shared_ptr<LoadedPackage> pkg, const std::string& error)>;
    explicit PackageLoader(Platform& p) : p_(p) {}
    ~PackageLoader();

    std::string pathFor(int level) const;
    // Opens level N's file and checks its entry: interface version, the level it was built as.
    // On failure, no handle and the reason in `error` ("level N: ..."). Close with dlclose.
    OpenedLibrary open(int level, std::string* error) const;
    // Completion comes on a later tick, never inside this call. Ticket 0: none.
    uint64_t load(int level, Done done);
    void abandon(uint64_t ticket);  // its completion, if still to come, is dropped
    // Ends the package's timers, tweens, stage handlers and sounds, destroys its clips,
    // and closes the library once the current tick is over.
    void unload(std::shared_ptr<LoadedPackage>& pkg);
    int openPackages() const { return open_; }

private:
    void finish(uint64_t ticket, int level, const Done& done);
    Platform& p_;
    uint64_t lastTicket_ = 0;
    std::map<uint64_t, TimerId> pending_;  // ticket -> the timer that completes it
    int open_ = 0;
};

}  // namespace esc
