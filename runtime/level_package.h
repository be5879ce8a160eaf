#pragma once
// A level package: the level's tables validated, built and run for one load.
#include <memory>
#include <string>

#include "platform/package.h"
#include "runtime/builder.h"

namespace esc::rt {

class LevelPackage : public PackageInstance {
public:
    LevelPackage(const PackageHost& host, const LevelData& data);
    ~LevelPackage() override;
    ClipPtr root() override { return root_; }
    int flag(const std::string& name) const override;
    Game* game() const;

private:
    LevelRuntime rt_;
    LevelBuilder builder_;
    ClipPtr root_;
};

// Validates, then builds; null with the validator's message when the tables are broken.
PackageInstance* createLevel(const PackageHost& host, const LevelData& data, std::string* error);

template <const LevelData& (*Data)()>
PackageInstance* createLevelEntry(const PackageHost& host, std::string* error) {
    return createLevel(host, Data(), error);
}
inline void destroyLevel(PackageInstance* p) { delete p; }

}  // namespace esc::rt

// A package's tables without running anything of it: its name, number and walkthrough lines
// for build tools, through this symbol: `const esc::rt::LevelData* escape_level_data()`.
#define ESCAPE_LEVEL_DATA_SYMBOL "escape_level_data"

// In a level's source: ESCAPE_LEVEL_PACKAGE(vellmora) where `const LevelData& vellmora()`. The
// entry carries the tables' own `number`, which the loader checks against the file's.
#define ESCAPE_LEVEL_PACKAGE(fn)                                                                              \
    extern "C" const esc::PackageEntry* escape_package_entry() {                                              \
        static const esc::PackageEntry entry{esc::kPackageInterface, fn().number, #fn,                        \
                                             &esc::rt::createLevelEntry<fn>, &esc::rt::destroyLevel};         \
        return &entry;                                                                                        \
    }                                                                                                         \
    extern "C" const esc::rt::LevelData* escape_level_data() { return &fn(); }
