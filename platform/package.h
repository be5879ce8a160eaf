#pragma once
// The whole contract between the host and a level package: one entry point with a version.
#include <string>

#include "platform/clip.h"

namespace esc {

struct Platform;

constexpr int kPackageInterface = 2;

class PackageInstance {
public:
    virtual ~PackageInstance() = default;
    virtual ClipPtr root() = 0;  // the package's root clip, made anew for this load
    // For scripts and diagnostics: 1 set, 0 clear, -1 a name the package does not declare.
    virtual int flag(const std::string& name) const {
        (void)name;
        return -1;
    }
};

struct PackageHost {
    Platform* platform;
    ScopeId scope;  // everything the package starts belongs to it
    int level;
};

struct PackageEntry {
    int interfaceVersion;  // first, so a host can check it before reading anything else
    int level;             // the level number it was built as; loaded as another, it is refused
    const char* name;
    PackageInstance* (*create)(const PackageHost& host, std::string* error);
    void (*destroy)(PackageInstance* instance);
};

}  // namespace esc

#define ESCAPE_PACKAGE_ENTRY_SYMBOL "escape_package_entry"
extern "C" const esc::PackageEntry* escape_package_entry();
