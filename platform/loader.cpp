/*
 * Turns a level number into a running package and takes it down again. A load waits on a stage
 * timer, then checks and opens the library, makes the instance under a new scope and reports
 * through the callback. Unloading stops the scope and destroys the clips at once, but leaves
 * freeing the instance and closing the library to a deferred step, because code from that library
 * may still be running.
 */
#include "platform/loader.h"

#include <dlfcn.h>

#include <exception>
#include <filesystem>

#include "platform/package_file.h"

namespace esc {

PackageLoader::~PackageLoader() {
    // A completion still to come would call into this loader once it is gone.
    for (auto& [ticket, timer] : pending_) p_.stage.clearTimer(timer);
    // Steps queued by unload() hold this loader and change its count, so they have to run while it
    // still exists.
    p_.stage.runDeferred();
}

std::string PackageLoader::pathFor(int level) const {
    return (std::filesystem::path(p_.packagesDir) / ("level-" + std::to_string(level) + ".so")).string();
}

uint64_t PackageLoader::load(int level, Done done) {
    uint64_t ticket = ++lastTicket_;
    // Half a frame: past the timers of the tick now running (if any), due on the next one.
    pending_[ticket] = p_.stage.setTimeout(p_.stage.framePeriod() / 2,
                                           [this, ticket, level, done] { finish(ticket, level, done); }, 0);
    return ticket;
}

void PackageLoader::abandon(uint64_t ticket) {
    // A ticket that has finished, was abandoned or is 0 is not in the map, so abandoning it does
    // nothing.
    auto it = pending_.find(ticket);
    if (it == pending_.end()) return;
    p_.stage.clearTimer(it->second);
    pending_.erase(it);
}

OpenedLibrary PackageLoader::open(int level, std::string* error) const {
    auto fail = [&](const std::string& why) {
        if (error) *error = "level " + std::to_string(level) + ": " + why;
        return OpenedLibrary{};
    };
    if (level < 1 || level > 25) return fail("no such level (levels are 1 to 25)");
    std::string path = pathFor(level);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return fail("package " + path + " is missing");
    if (std::string problem = packageFileProblem(path); !problem.empty())
        return fail("package " + path + " cannot be opened: it " + problem);
    // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL
    // keeps one package's symbols from serving another's, as they share the entry name.
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) return fail("package " + path + " cannot be opened: " + dlerror());
    auto entryFn = reinterpret_cast<const PackageEntry* (*)()>(dlsym(h, ESCAPE_PACKAGE_ENTRY_SYMBOL));
    const PackageEntry* entry = entryFn ? entryFn() : nullptr;
    if (!entry) {
        dlclose(h);
        return fail("package " + path + " has no entry point");
    }
    if (entry->interfaceVersion != kPackageInterface) {
        // Copied first: the entry lies in the library's own memory, which may be unmapped by
        // dlclose.
        int v = entry->interfaceVersion;
        dlclose(h);
        return fail("package " + path + " speaks interface " + std::to_string(v) + ", this game speaks " +
                    std::to_string(kPackageInterface));
    }
    // A file renamed or copied under another number would show one room under another's
    // tile, help and saved marks.
    if (entry->level != level) {
        int built = entry->level;
        dlclose(h);
        return fail("package " + path + " was built as level " + std::to_string(built));
    }
    return {h, entry};
}

void PackageLoader::finish(uint64_t ticket, int level, const Done& done) {
    if (!pending_.erase(ticket)) return;  // abandoned meanwhile
    std::string error;
    auto [h, entry] = open(level, &error);
    if (!h) return done(nullptr, error);
    std::string path = pathFor(level);
    auto fail = [&](const std::string& why) { done(nullptr, "level " + std::to_string(level) + ": " + why); };
    auto pkg = std::make_shared<LoadedPackage>();
    pkg->level = level;
    pkg->scope = p_.stage.newScope();
    pkg->handle = h;
    pkg->entry = entry;
    std::string err;
    PackageHost host{&p_, pkg->scope, level};
    try {
        pkg->instance = entry->create(host, &err);
    } catch (const std::exception& e) {
        err = "package " + path + " failed to start: " + e.what();
    } catch (...) {
        err = "package " + path + " failed to start";
    }
    if (!pkg->instance) {
        // Whatever create() started before failing may point into the library, so its scope is
        // cancelled before the close.
        p_.stage.cancelScope(pkg->scope);
        dlclose(h);
        return fail(err.empty() ? "package " + path + " failed to start" : err);
    }
    pkg->root = pkg->instance->root();
    // Counted before the callback, which may already ask for the count or unload the package.
    ++open_;
    done(pkg, "");
}

void PackageLoader::unload(std::shared_ptr<LoadedPackage>& pkg) {
    if (!pkg) return;
    // The caller's pointer is null from here on, so a second unload through it does nothing.
    auto held = std::move(pkg);
    p_.stage.cancelScope(held->scope);
    if (held->root) held->root->destroy();
    // Package code may still be on the stack (a handler of this tick): close it afterwards.
    p_.stage.defer([this, held] {
        // Destructors of the clips and the instance may be library code, so both go before
        // dlclose.
        held->root.reset();
        if (held->entry && held->instance) held->entry->destroy(held->instance);
        held->instance = nullptr;
        if (held->handle) dlclose(held->handle);
        held->handle = nullptr;
        --open_;
    });
}

}  // namespace esc
