/*
 * Finds the install folder, brings up a lone level or the hub, and answers what input scripts ask
 * of either. startLevel ticks the stage itself until the loader's callback has filled the host
 * with a package or an error. HubSession builds the hub's services in order, then starts the hub.
 * Both hosts read flags through one helper.
 */
#include "app/hosts.h"

#include <limits.h>
#include <unistd.h>

#include <filesystem>

namespace esc {

std::string exeDir() {
    char buf[PATH_MAX];
    // readlink adds no terminator, so one byte is kept back for the zero written below.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = 0;
    return std::filesystem::path(buf).parent_path().string();
}

namespace {
// A negative answer means no such flag and gives nullopt; 1 gives true, and 0 or anything above 1
// false.
std::optional<bool> flagOf(const std::shared_ptr<LoadedPackage>& pkg, const std::string& name) {
    if (!pkg || !pkg->instance) return std::nullopt;
    int f = pkg->instance->flag(name);
    if (f < 0) return std::nullopt;
    return f == 1;
}
}  // namespace

std::string LevelHost::label() {
    Clip* g = game();
    return g ? g->currentLabel() : std::string();
}

std::optional<bool> LevelHost::flag(const std::string& name) { return flagOf(pkg, name); }

bool startLevel(Platform& p, PackageLoader& loader, LevelHost& host, int level) {
    loader.load(level, [&](std::shared_ptr<LoadedPackage> pkg, const std::string& error) {
        if (!pkg) {
            host.error = error;
            p.trace(error);
            return;
        }
        host.pkg = pkg;
        p.stage.root().addChild(pkg->root);
    });
    // The load completes on a later tick; the game starts once the level is there
    for (int i = 0; i < 300 && !host.pkg && host.error.empty(); ++i) p.stage.tick();
    // and its title screen wires its buttons 1 ms after it shows.
    for (int i = 0; i < 2 && host.pkg; ++i) p.stage.tick();
    // Reached with both empty only when 300 ticks passed without an answer; a reported error is
    // kept.
    if (!host.pkg && host.error.empty()) host.error = "the level did not load";
    return host.pkg != nullptr;
}

std::string HubHost::label() {
    std::string l = hub->levelLabel();
    return l.empty() ? hub->screen() : l;
}

std::optional<bool> HubHost::flag(const std::string& name) { return flagOf(hub->package(), name); }

HubSession::HubSession(Platform& p, PackageLoader& loader, hub::Connectivity* net, int today)
    : progress(p.dataDir, p.trace, today),
      ads(p.stage, p.settings),
      cycle(p.stage, ads, p.settings, p.trace),
      hub(p, loader, progress, ads, cycle, net) {
    // Set before start(), so the host already has its hub if anything asks during start-up.
    host.hub = &hub;
    hub.start();
}

}  // namespace esc
