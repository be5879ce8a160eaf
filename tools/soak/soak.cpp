// soak: plays a level, or the hub, with seeded random taps, drags, moves, back keys and
// waits at stage coordinates, and checks what must always hold:
//   - no crash and no sanitizer report (each run is a child process; its death is a finding),
//   - no hang (a run that does not end within --timeout seconds is killed and reported),
//   - a level's flag, once set, is cleared only by play again (the score screen's button),
//   - the coin balance stays within 0 to 2^53,
//   - the progress store stays readable (rows and quick_check), and holds the balance in
//     memory after every save that held.
// A run can start from any line of a road script (--road), so that it also covers a room
// after its escape has begun and the score screen. Every run writes its input as a script
// as it goes; a failing run keeps it and prints its seed and the command that replays it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include "app/hosts.h"
#include "runtime/game.h"
#include "runtime/level_package.h"

namespace fs = std::filesystem;
using namespace esc;

namespace {

const char* kUsage =
    "usage: soak (--level N | --hub) [options]\n"
    "  --packages DIR   the level packages (default: packages beside the game)\n"
    "  --road FILE      each run starts after a random line of this script (0 to all of it)\n"
    "  --from LINE      ... after this line instead\n"
    "  --seed S         run k uses seed S + k (default: from the clock, printed)\n"
    "  --runs R         runs (default 10)\n"
    "  --actions A      random actions a run (default 500)\n"
    "  --coins C        the balance a hub run starts with (default: 25 or 1000, by seed)\n"
    "  --today D        the date the hub takes for today, YYYYMMDD (default 20270105)\n"
    "  --timeout SEC    a run that takes longer is a hang (default 120)\n"
    "  --out DIR        where runs keep their data and failing runs their scripts\n"
    "  --keep           keep every run's script, not only the failing ones\n"
    "  --replay FILE    play a script written by a failing run, with the same checks\n"
    "exit status: 0 no findings, 1 findings, 2 bad options\n";

struct Options {
    int level = 0;
    bool hub = false;
    std::string packages, road, out, replay;
    int from = -1;
    uint64_t seed = 0;
    bool seedGiven = false, keep = false;
    int runs = 10, actions = 500, timeout = 120;
    long coins = -1;
    std::string today = "20270105";
};

// ---- what must always hold ----

// Wraps the host the scripts drive and checks the invariants on every tick.
class Watch : public ForwardingHost {
public:
    Watch(ScriptHost& inner, LevelHost* level, HubHost* hub, std::string dataDir)
        : ForwardingHost(inner), level_(level), hub_(hub), dataDir_(std::move(dataDir)) {}

    void afterTick() override {
        ++ticks;
        inner_.afterTick();
        checkFlags();
        checkBalance();
    }

    // After each command: the store on disk.
    void afterCommand() { checkStore(); }

    std::string finding;  // the first broken invariant, else ""
    uint64_t ticks = 0;
    // How far the run got: the level's labels shown and its flags ever set.
    std::set<std::string> labels, everSet;
    size_t flagCount = 0;

private:
    void fail(const std::string& what) {
        if (finding.empty()) finding = what;
    }

    void checkFlags() {
        std::shared_ptr<LoadedPackage> pkg = level_ ? level_->pkg : hub_ ? hub_->hub->package() : nullptr;
        auto* lp = pkg ? dynamic_cast<rt::LevelPackage*>(pkg->instance) : nullptr;
        rt::Game* game = lp ? lp->game() : nullptr;
        if (!game) {
            seen_ = 0;
            return;
        }
        const rt::Var& var = game->var();
        std::vector<char> now;
        for (auto& n : var.names()) {
            now.push_back(var.isSet(n) ? 1 : 0);
            if (now.back()) everSet.insert(n);
        }
        flagCount = var.names().size();
        std::string label = inner_.label();
        labels.insert(label);
        if (seen_ == pkg->scope && now.size() == flags_.size()) {
            bool allClear = std::all_of(now.begin(), now.end(), [](char c) { return c == 0; });
            // Play again: from the score screen to the title, every flag clear at once.
            bool playAgain = lastLabel_ == "gover" && label == "start" && allClear;
            for (size_t i = 0; i < now.size(); ++i)
                if (flags_[i] && !now[i] && !playAgain)
                    fail("flag " + var.names()[i] + " was cleared without play again (label " + lastLabel_ + " -> " +
                         label + ")");
        }
        seen_ = pkg->scope;  // each load has a scope of its own: a new load starts clear
        flags_ = std::move(now);
        lastLabel_ = label;
    }

    void checkBalance() {
        if (!hub_) return;
        int64_t c = hub_->hub->progress.coinPoint;
        if (c < 0 || c > hub::kMaxCoins) fail("balance " + std::to_string(c) + " out of 0 to 2^53");
    }

    void checkStore() {
        if (!hub_) return;
        std::string file = (fs::path(dataDir_) / "room1.sqlite").string();
        std::error_code ec;
        if (!fs::exists(file, ec)) return;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            fail("store " + file + " cannot be opened: " + sqlite3_errmsg(db));
            sqlite3_close(db);
            return;
        }
        sqlite3_busy_timeout(db, 1000);
        std::optional<int64_t> saved;
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM record", -1, &st, nullptr);
        while (rc == SQLITE_OK) {
            int step = sqlite3_step(st);
            if (step == SQLITE_DONE) break;
            if (step != SQLITE_ROW) {
                rc = step;
                break;
            }
            const unsigned char* k = sqlite3_column_text(st, 0);
            if (k && std::strcmp(reinterpret_cast<const char*>(k), "coinPoint") == 0) saved = sqlite3_column_int64(st, 1);
        }
        sqlite3_finalize(st);
        std::string verdict;
        if (rc == SQLITE_OK && sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK) {
            if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
                verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sqlite3_finalize(st);
        }
        if (rc != SQLITE_OK) fail("store " + file + " cannot be read: " + sqlite3_errmsg(db));
        else if (verdict != "ok") fail("store " + file + " fails its check: " + verdict);
        sqlite3_close(db);
        const hub::HubProgress& pr = hub_->hub->progress;
        if (finding.empty() && saved && pr.lastSaveOk() && pr.savesHeldBack().empty() && *saved != pr.coinPoint)
            fail("store holds balance " + std::to_string(*saved) + ", the game " + std::to_string(pr.coinPoint) +
                 " after a save that held");
    }

    LevelHost* level_;
    HubHost* hub_;
    std::string dataDir_;
    ScopeId seen_ = 0;
    std::vector<char> flags_;
    std::string lastLabel_;
};

// ---- random input ----

struct Spot {
    double x, y, w, h;
};

// Clips a finger could mean: visible (the whole chain), taking the pointer, with a shape.
void spots(Clip& c, bool pointerOn, std::vector<Spot>& out) {
    if (!c.visible()) return;
    bool on = pointerOn && c.mouseEnabled();
    if (on && c.look().shape != Shape::None) {
        Rect b = c.stageBounds();
        if (b.w > 0 && b.h > 0 && b.x < Stage::kWidth && b.y < Stage::kHeight && b.x + b.w > 0 && b.y + b.h > 0)
            out.push_back({b.x, b.y, b.w, b.h});
    }
    if (!pointerOn || !c.mouseChildren()) return;
    for (size_t i = 0; i < c.numChildren(); ++i) spots(*c.childAt(i), true, out);
}

class Dice {
public:
    explicit Dice(uint64_t seed) : rng_(seed) {}
    double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    int whole(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

    // "@X,Y": most often somewhere on a clip that takes the pointer, else anywhere.
    std::string where(Stage& stage) {
        std::vector<Spot> s;
        spots(stage.root(), true, s);
        double x, y;
        if (!s.empty() && real(0, 1) < 0.75) {
            const Spot& p = s[size_t(whole(0, int(s.size()) - 1))];
            x = std::clamp(real(p.x, p.x + p.w), 0.0, Stage::kWidth - 1);
            y = std::clamp(real(p.y, p.y + p.h), 0.0, Stage::kHeight - 1);
        } else {
            x = real(0, Stage::kWidth - 1);
            y = real(0, Stage::kHeight - 1);
        }
        std::ostringstream o;
        o << "@" << std::lround(x) << "," << std::lround(y);
        return o.str();
    }

    // backs: how often the back key comes (in the hub it opens the exit dialog, whose yes
    // ends the run).
    std::string action(Stage& stage, double backs) {
        double r = real(0, 1);
        if (r < 0.40) return "tap " + where(stage);
        if (r < 0.55) return "drag " + where(stage) + " " + where(stage);
        if (r < 0.62) return "move " + where(stage);
        if (r < 0.62 + backs) return "key back";
        if (r < 0.93) return "frames " + std::to_string(whole(1, 30));
        return "wait " + std::to_string(whole(500, 16000));  // timers: flights, doors, videos
    }

private:
    std::mt19937_64 rng_;
};

// ---- one run ----

struct Run {
    const Options* o;
    uint64_t seed;
    int from;           // road lines played first
    long coins;         // hub: the starting balance
    std::string dataDir, scriptFile;
};

// The road's first `lines` lines, its includes made absolute so the text stands anywhere.
std::string roadPrefix(const std::string& road, int lines) {
    std::ifstream in(road);
    std::string out, l;
    for (int i = 0; i < lines && std::getline(in, l); ++i) {
        std::istringstream w(l);
        std::string cmd, arg;
        w >> cmd >> arg;
        if (cmd == "include" && !arg.empty()) l = "include " + (fs::absolute(fs::path(road).parent_path() / arg)).string();
        out += l + "\n";
    }
    return out;
}

int countLines(const std::string& file) {
    std::ifstream in(file);
    int n = 0;
    for (std::string l; std::getline(in, l);) ++n;
    return n;
}

// What a run's script tells: its random actions (the lines after the header and the road's
// part), and the labels and flags its end lines list.
struct Reach {
    int actions = 0;
    std::set<std::string> labels, flags;
    size_t flagCount = 0;
};

Reach readRun(const std::string& script) {
    std::ifstream in(script);
    Reach r;
    bool random = false;
    auto words = [](const std::string& l, size_t from, std::set<std::string>& into) {
        std::istringstream w(l.substr(from));
        for (std::string x; w >> x;) into.insert(x);
    };
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("# replay:", 0) == 0 || l == "# random input from here") {
            random = true;
            r.actions = 0;
        } else if (l.rfind("# labels:", 0) == 0) {
            words(l, 9, r.labels);
        } else if (l.rfind("# flags set of ", 0) == 0) {
            size_t colon = l.find(':');
            r.flagCount = std::strtoul(l.c_str() + 15, nullptr, 10);
            if (colon != std::string::npos) words(l, colon + 1, r.flags);
        } else if (random && !l.empty() && l[0] != '#') {
            ++r.actions;
        }
    }
    return r;
}

std::string replayCommand(const Options& o, const Run& r) {
    std::string cmd = (fs::path(exeDir()) / "soak").string();
    cmd += o.hub ? " --hub" : " --level " + std::to_string(o.level);
    if (!o.packages.empty()) cmd += " --packages " + o.packages;
    if (o.hub) cmd += " --coins " + std::to_string(r.coins) + " --today " + o.today;
    return cmd + " --replay " + r.scriptFile;
}

// Plays the commands `next` gives, checking after each; 0 held, 3 a finding, 4 the road
// prefix or a replayed expectation failed. Runs in the child (or in-process for --replay).
int play(const Options& o, const Run& r, const std::function<std::optional<ScriptCommand>(Stage&)>& next,
         std::ostream* record) {
    if (o.hub && r.coins != 25) {  // the starting balance, written and the store closed before the hub opens it
        fs::create_directories(r.dataDir);
        Trace t;
        hub::RecordStore seedStore(r.dataDir, t);
        seedStore.load();
        seedStore.save({{"coinPoint", int64_t(r.coins)}});
    }
    Platform p;
    p.installDir = exeDir();
    p.links->setFileRoot(p.installDir);
    p.packagesDir = o.packages.empty() ? (fs::path(exeDir()) / "packages").string() : o.packages;
    p.dataDir = r.dataDir;
    PackageLoader loader(p);
    std::unique_ptr<LevelHost> level;
    std::unique_ptr<HubSession> session;
    if (o.hub) {
        session = std::make_unique<HubSession>(p, loader, nullptr);
    } else {
        level = std::make_unique<LevelHost>();
        if (!startLevel(p, loader, *level, o.level)) {
            std::cerr << "soak: " << level->error << "\n";
            return 4;
        }
    }
    ScriptHost& inner = o.hub ? static_cast<ScriptHost&>(session->host) : *level;
    Watch watch(inner, level.get(), o.hub ? &session->host : nullptr, r.dataDir);
    std::ostringstream sink;
    ScriptRunner runner(p, watch, sink);
    runner.begin();
    int rc = 0;
    int done = 0;
    while (auto c = next(p.stage)) {
        if (watch.exited()) break;
        std::string message;
        if (runner.runCommand(*c, message) != 0) {
            std::cerr << "soak: " << message << "\n";
            rc = 4;
            break;
        }
        watch.afterCommand();
        ++done;
        if (!watch.finding.empty()) {
            std::cerr << "soak: " << c->file << ":" << c->line << ": " << watch.finding << "\n";
            rc = 3;
            break;
        }
    }
    if (record) {
        *record << "# end: " << done << " commands, " << watch.ticks << " frames, label " << watch.label() << "\n";
        *record << "# labels:";
        for (auto& l : watch.labels) *record << " " << l;
        *record << "\n# flags set of " << watch.flagCount << ":";
        for (auto& f : watch.everSet) *record << " " << f;
        *record << "\n";
    }
    if (level) loader.unload(level->pkg);
    p.stage.runDeferred();
    return rc;
}

// The child: the road's prefix, then random actions, each written to the script first.
int soakRun(const Options& o, const Run& r) {
    std::ofstream script(r.scriptFile);
    script << "# soak " << (o.hub ? "hub" : "level " + std::to_string(o.level)) << ", seed " << r.seed;
    if (!o.road.empty()) script << ", after line " << r.from << " of " << fs::absolute(o.road).string();
    script << "\n# replay: " << replayCommand(o, r) << "\n";
    std::vector<ScriptCommand> prefix;
    if (!o.road.empty() && r.from > 0) {
        std::string text = roadPrefix(o.road, r.from);
        script << text << "# random input from here\n";
        ScriptError err;
        auto s = parseScriptText(text, fs::absolute(o.road).string(), err);
        if (!s) {
            std::cerr << "soak: " << err.message << "\n";
            return 4;
        }
        prefix = s->commands;
    }
    script.flush();
    Dice dice(r.seed);
    size_t nextPrefix = 0;
    int actions = 0, line = 2 + (r.from > 0 ? r.from + 1 : 0);
    auto next = [&](Stage& stage) -> std::optional<ScriptCommand> {
        if (nextPrefix < prefix.size()) return prefix[nextPrefix++];
        if (actions++ >= o.actions) return std::nullopt;
        std::string text = dice.action(stage, o.hub ? 0.001 : 0.03);
        script << text << "\n";
        script.flush();  // the script must be whole even if this action kills the run
        ScriptError err;
        auto s = parseScriptText(text, r.scriptFile, err);
        if (!s) return std::nullopt;
        ScriptCommand c = s->commands.at(0);
        c.line = ++line;
        return c;
    };
    return play(o, r, next, &script);
}

// ---- the parent ----

struct Outcome {
    std::string finding;  // "" when the run held
    int actions = 0;
};

Outcome runChild(const Options& o, const Run& r) {
    fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) return {"fork failed: " + std::string(std::strerror(errno))};
    if (pid == 0) {
        int rc = soakRun(o, r);
        std::exit(rc);  // leak checks run at exit
    }
    auto start = std::chrono::steady_clock::now();
    int status = 0;
    for (;;) {
        pid_t w = waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(o.timeout)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return {"hang: no end after " + std::to_string(o.timeout) + " s"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFSIGNALED(status)) return {"crash: signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")"};
    int rc = WEXITSTATUS(status);
    if (rc == 0) return {};
    if (rc == 3) return {"an invariant broke (above)"};
    if (rc == 4) return {"the road or the level did not play (above)"};
    return {"exit status " + std::to_string(rc) + " (a sanitizer report or an abort, above)"};
}

int parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) return nullptr;
            return argv[++i];
        };
        auto number = [&](long lo, long hi, long& into) {
            const char* v = value();
            if (!v) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (*end || n < lo || n > hi) return false;
            into = n;
            return true;
        };
        long n = 0;
        const char* v = nullptr;
        if (a == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--keep") {
            o.keep = true;
        } else if (a == "--hub") {
            o.hub = true;
        } else if (a == "--level") {
            if (!number(1, 25, n)) return 2;
            o.level = int(n);
        } else if (a == "--runs") {
            if (!number(1, 1000000, n)) return 2;
            o.runs = int(n);
        } else if (a == "--actions") {
            if (!number(0, 100000000, n)) return 2;
            o.actions = int(n);
        } else if (a == "--from") {
            if (!number(0, 1000000, n)) return 2;
            o.from = int(n);
        } else if (a == "--timeout") {
            if (!number(1, 86400, n)) return 2;
            o.timeout = int(n);
        } else if (a == "--coins") {
            if (!number(0, 1L << 53, n)) return 2;
            o.coins = n;
        } else if (a == "--seed") {
            if (!(v = value())) return 2;
            char* end = nullptr;
            o.seed = std::strtoull(v, &end, 10);
            if (*end) return 2;
            o.seedGiven = true;
        } else if (a == "--packages" || a == "--road" || a == "--out" || a == "--replay" || a == "--today") {
            if (!(v = value())) return 2;
            (a == "--packages" ? o.packages : a == "--road" ? o.road : a == "--out" ? o.out : a == "--replay" ? o.replay : o.today) = v;
        } else {
            return 2;
        }
    }
    if (o.hub == (o.level > 0)) return 2;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (int rc = parse(argc, argv, o); rc >= 0) {
        if (rc == 2) std::cerr << "soak: bad options\n" << kUsage;
        return rc;
    }
    setenv("ESCAPE_TODAY", o.today.c_str(), 1);
    bool outIsTemp = o.out.empty();
    if (outIsTemp) o.out = (fs::temp_directory_path() / ("soak-" + std::to_string(getpid()))).string();
    fs::create_directories(o.out);

    if (!o.replay.empty()) {
        ScriptError err;
        auto s = parseScript(o.replay, err);
        if (!s) {
            std::cerr << err.message << "\n";
            return 2;
        }
        Run r{&o, 0, 0, o.coins < 0 ? 25 : o.coins, (fs::path(o.out) / "replay-data").string(), o.replay};
        fs::remove_all(r.dataDir);
        size_t i = 0;
        int rc = play(o, r, [&](Stage&) -> std::optional<ScriptCommand> {
            if (i < s->commands.size()) return s->commands[i++];
            return std::nullopt;
        }, nullptr);
        std::cout << (rc == 0 ? "soak: the replay held\n" : "soak: the replay found it again\n");
        return rc == 0 ? 0 : 1;
    }

    if (!o.seedGiven) o.seed = uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000;
    int roadLines = o.road.empty() ? 0 : countLines(o.road);
    std::string what = o.hub ? "hub" : "level " + std::to_string(o.level);
    std::cout << "soak: " << what << ", seeds " << o.seed << " to " << o.seed + uint64_t(o.runs) - 1 << ", "
              << o.actions << " actions a run" << (o.road.empty() ? "" : ", from lines of " + o.road) << std::endl;
    auto t0 = std::chrono::steady_clock::now();
    int findings = 0;
    long actions = 0;
    Reach all;
    for (int k = 0; k < o.runs; ++k) {
        Run r;
        r.o = &o;
        r.seed = o.seed + uint64_t(k);
        std::mt19937_64 pick(r.seed ^ 0x9e3779b97f4a7c15ull);
        r.from = o.from >= 0 ? std::min(o.from, roadLines)
                             : roadLines ? std::uniform_int_distribution<int>(0, roadLines)(pick) : 0;
        // A road expects its own start (a first start's 25 coins); without one, half the runs
        // can afford the map's tiles and the help.
        r.coins = o.coins >= 0 ? o.coins : !o.road.empty() ? 25 : (r.seed % 2 ? 1000 : 25);
        r.dataDir = (fs::path(o.out) / ("data-" + std::to_string(r.seed))).string();
        r.scriptFile = (fs::path(o.out) / ("seed-" + std::to_string(r.seed) + ".txt")).string();
        fs::remove_all(r.dataDir);
        Outcome out = runChild(o, r);
        Reach reach = readRun(r.scriptFile);
        actions += reach.actions;
        all.labels.insert(reach.labels.begin(), reach.labels.end());
        all.flags.insert(reach.flags.begin(), reach.flags.end());
        all.flagCount = std::max(all.flagCount, reach.flagCount);
        if (out.finding.empty()) {
            fs::remove_all(r.dataDir);
            if (!o.keep) fs::remove(r.scriptFile);
            continue;
        }
        ++findings;
        std::cout << "soak: FINDING in " << what << ", seed " << r.seed << ", after road line " << r.from << ": "
                  << out.finding << "\n  script: " << r.scriptFile << "\n  replay: " << replayCommand(o, r) << std::endl;
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::cout << "soak: " << what << ": " << o.runs << " runs, " << actions << " actions, " << findings
              << " findings, " << std::lround(secs * 10) / 10.0 << " s; reached " << all.labels.size() << " level"
              << " labels, " << all.flags.size() << " of " << all.flagCount << " flags set\n";
    if (!findings && outIsTemp && !o.keep) fs::remove_all(o.out);
    return findings ? 1 : 0;
}
