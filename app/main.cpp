// escape: the game's executable. Runs the hub, or one level alone, in a window or headless.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/hosts.h"
#include "platform/loader.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/window.h"

namespace fs = std::filesystem;
using namespace esc;

namespace {

const char* kUsage =
    "usage: escape [options]\n"
    "  --headless        no window: a virtual clock, as fast as it runs (needs --script)\n"
    "  --script FILE     run an input script, then exit (0 passed, 1 failed, 2 malformed)\n"
    "  --level N         run level package N (1 to 25) alone, without the hub\n"
    "  --data-dir DIR    where progress is kept\n"
    "  --settings FILE   settings that replace the built-in ones, key by key\n"
    "  --trace           print the debug trace to standard error\n"
    "  --help            this text\n";

struct Options {
    bool headless = false, trace = false;
    std::string script, dataDir, settings, packages;
    // Stays 0 unless --level is given, since parseArgs refuses 0 as a level number.
    int level = 0;  // 0: the hub
};

// A variable set to an empty string counts as unset. With XDG_DATA_HOME empty and HOME=/home/u the
// result is /home/u/.local/share/escape; with neither, a data folder beside the executable.
std::string defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return (fs::path(x) / "escape").string();
    if (const char* h = std::getenv("HOME"); h && *h) return (fs::path(h) / ".local/share/escape").string();
    return (fs::path(exeDir()) / "data").string();
}

// The runner's result becomes the exit code, and its message is printed only when that is not 0.
int runHeadless(Platform& p, ScriptHost& host, const Script& script) {
    ScriptRunner runner(p, host, std::cout);
    std::string message;
    int rc = runner.run(script, message);
    if (rc != 0) std::cerr << message << "\n";
    return rc;
}

int runInWindow(Platform& p, ScriptHost& host, const std::optional<Script>& script, const std::string& file) {
    WindowRun run;
    run.platform = &p;
    run.host = &host;
    // Points into the caller's optional, which must outlive runWindow; null when no script was
    // given.
    run.script = script ? &*script : nullptr;
    run.scriptFile = file;
    return runWindow(run);
}

// Returns -1 when the program should go on, otherwise the exit code: 0 after --help, 2 for bad
// usage. Arguments are taken left to right, so a repeated option keeps its last value, and --help
// ends the run before later arguments are looked at.
int parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // It is taken whatever it looks like: "--script --headless" names a script file
        // "--headless".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::cerr << "escape: " << a << " needs a value\n" << kUsage;
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--script") {
            if (!value(o.script)) return 2;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return 2;
        } else if (a == "--settings") {
            if (!value(o.settings)) return 2;
        } else if (a == "--packages") {  // tests point this at their own packages
            if (!value(o.packages)) return 2;
        } else if (a == "--level") {
            std::string v;
            if (!value(v)) return 2;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // "7x" fails because parsing stops at the x. An empty value parses as 0 and fails the
            // lower bound, and a number too large for long is clamped by strtol and fails the
            // upper one.
            if (*end || n < 1 || n > 25) {
                std::cerr << "escape: --level takes a number from 1 to 25, not \"" << v << "\"\n";
                return 2;
            }
            o.level = int(n);
        } else {
            std::cerr << "escape: unknown option " << a << "\n" << kUsage;
            return 2;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (int rc = parseArgs(argc, argv, o); rc >= 0) return rc;

    Settings settings;
    if (!o.settings.empty()) {
        std::vector<std::string> warnings;
        try {
            settings.loadFile(o.settings, warnings);
        } catch (const SettingsError& e) {
            std::cerr << "escape: " << e.what() << "\n";
            return 2;
        }
        for (auto& w : warnings) std::cerr << "escape: warning: " << w << "\n";
    }

    // A script is read whole first, so a malformed line stops us before the game starts.
    std::optional<Script> script;
    if (!o.script.empty()) {
        ScriptError err;
        script = parseScript(o.script, err);
        if (!script) {
            std::cerr << err.message << "\n";
            return 2;
        }
    }
    // Past this check headless implies a script, which is what lets both branches below
    // dereference it without testing again.
    if (o.headless && !script) {
        std::cerr << "escape: --headless needs --script (nothing else would drive the game)\n";
        return 2;
    }

    // The settings are moved away here, so from now on they are read through p.settings.
    Platform p(std::move(settings), !o.headless);
    p.trace.setEcho(o.trace);
    // Set first, because the art folder, the default packages folder and the link root are derived
    // from it.
    p.installDir = exeDir();
    p.artDir = (fs::path(p.installDir) / "art").string();
    p.packagesDir = o.packages.empty() ? (fs::path(p.installDir) / "packages").string() : o.packages;
    p.dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    p.links->setFileRoot(p.installDir);

    if (!o.headless) installWindowSound(p);  // before the level starts its music

    PackageLoader loader(p);
    int rc = 0;
    if (o.level > 0) {
        LevelHost host;
        if (!startLevel(p, loader, host, o.level)) {
            std::cerr << "escape: " << host.error << "\n";
            return 1;
        }
        // The window run takes the optional itself, since there a script may be absent and the
        // player drives the game.
        rc = o.headless ? runHeadless(p, host, *script) : runInWindow(p, host, script, o.script);
        loader.unload(host.pkg);
    } else {
        // Declared before the session, which keeps a pointer to it, so that it is destroyed after
        // the session.
        hub::Connectivity net(p.settings, p.trace);
        HubSession session(p, loader, &net);
        if (!session.progress.savesHeldBack().empty())
            std::cerr << "escape: warning: progress is not saved this session: " << session.progress.savesHeldBack()
                      << "\n";
        rc = o.headless ? runHeadless(p, session.host, *script) : runInWindow(p, session.host, script, o.script);
    }
    // The host or session of the branch above is already destroyed here, while the platform and
    // loader still live; work deferred until now must not refer to the former.
    p.stage.runDeferred();
    return rc;
}
