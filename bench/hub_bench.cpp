// The hub's figures: start-up to the main page, a level loaded to its title, memory it takes,
// the progress store's load and the integrity check inside it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <sqlite3.h>

#include "app/hosts.h"
#include "hub/screens/hub.h"

using namespace esc;
using namespace esc::hub;

namespace {

long residentKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

struct App {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "escape-hub-bench";
    Platform p;
    PackageLoader loader{p};
    std::unique_ptr<esc::HubSession> session;
    Hub& hub;
    App() : session(start(p, loader, data)), hub(session->hub) {}
    static std::unique_ptr<esc::HubSession> start(Platform& p, PackageLoader& loader, const std::filesystem::path& data) {
        p.packagesDir = FIXTURE_DIR;
        p.dataDir = data.string();
        return std::make_unique<esc::HubSession>(p, loader, nullptr, 5);
    }
    ~App() {
        session.reset();
        std::filesystem::remove_all(data);
    }
    void until(const std::function<bool()>& done) {
        for (int i = 0; i < 10000 && !done(); ++i) p.stage.tick();
    }
};

// Building the hub and running its start-up until the main page shows (95 intro frames).
void BM_StartToMainPage(benchmark::State& st) {
    for (auto _ : st) {
        App a;
        a.until([&] { return a.hub.screen() == "mainpage"; });
    }
}
BENCHMARK(BM_StartToMainPage)->Unit(benchmark::kMillisecond);

// From the tap on an open tile to the level's title screen, package loading included.
void BM_LoadLevelToTitle(benchmark::State& st) {
    App a;
    a.until([&] { return a.hub.screen() == "mainpage"; });
    a.hub.play_btnfunm();
    long baseKb = residentKb(), loadedKb = 0;
    for (auto _ : st) {
        a.hub.progress.lev = 1;
        a.hub.main()->gotoAndStop("game");
        a.until([&] { return a.hub.levelLabel() == "start"; });
        st.PauseTiming();
        loadedKb = residentKb();
        a.hub.levelSelectfun();
        a.session->ads.closeInterstitial();
        for (int i = 0; i < 3; ++i) a.p.stage.tick();
        st.ResumeTiming();
    }
    st.counters["rss_kB_map"] = double(baseKb);
    st.counters["rss_kB_level"] = double(loadedKb);
}
BENCHMARK(BM_LoadLevelToTitle)->Unit(benchmark::kMicrosecond);

// A played store: every key the saves write.
std::filesystem::path playedStore() {
    auto dir = std::filesystem::temp_directory_path() / "escape-store-bench";
    std::filesystem::remove_all(dir);
    Trace t;
    HubProgress p(dir.string(), t, 20270105);
    p.coinPoint = 500;
    for (int n = 1; n <= kLevelCount; ++n) p.buyHint(n, 3), p.buyPuzzle(n, 2), p.unlockLevel(n);
    p.storeobject1();
    return dir;
}

// Opening the store and reading the record, its integrity check included.
void BM_StoreLoad(benchmark::State& st) {
    auto dir = playedStore();
    Trace t;
    for (auto _ : st) {
        RecordStore s(dir.string(), t);
        benchmark::DoNotOptimize(s.load());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreLoad)->Unit(benchmark::kMicrosecond);

// The integrity check alone (PRAGMA quick_check on an open connection), the part of the
// load above that finds a damaged index page.
void BM_StoreQuickCheck(benchmark::State& st) {
    auto dir = playedStore();
    sqlite3* db = nullptr;
    sqlite3_open((dir / "room1.sqlite").c_str(), &db);
    for (auto _ : st) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreQuickCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
