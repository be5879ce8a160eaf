// The game's window figures beside a bare SDL2 frame, under SDL's dummy video driver and the
// software renderer, on the virtual clock: an idle level inside the hub, each level view drawn
// from nothing, a map-scroll frame, the text cache after ten levels, and our own heap
// allocations per frame (a counting operator new).
// Arguments of each benchmark: the window's width and height (and more where it says).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>

#include "app/hosts.h"
#include "hub/screens/hub.h"
#include "hub/screens/shipped.h"
#include "platform/art.h"
#include "platform/script.h"
#include "platform/window_sdl.h"
#include "runtime/level_package.h"

namespace {
std::atomic<bool> counting{false}, drawing{false};
std::atomic<long> allocations{0}, drawAllocations{0};
}  // namespace

void* operator new(size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (drawing.load(std::memory_order_relaxed)) drawAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// GCC cannot see that these replace the global pair above, and calls free on new's memory a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace esc;
using namespace esc::hub;

namespace {

// Our own allocations while fn runs.
template <class F> long allocationsIn(F&& fn) {
    allocations = 0;
    counting = true;
    fn();
    counting = false;
    return allocations.load();
}

void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The art installed beside this program (build/bin/art).
std::string artDir() { return (std::filesystem::path(exeDir()) / "art").string(); }

// The process's resident memory, MiB.
double residentMiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// The hub with the shipped levels, shown in a dummy window of the given size.
struct HubWindow {
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("escape-bench-" + std::to_string(getpid()));
    Platform p;
    PackageLoader loader{p};
    std::unique_ptr<sdl::Window> win;
    std::unique_ptr<HubSession> session;  // started once the window draws

    HubWindow(int w, int h) {
        useDummyDrivers();
        p.packagesDir = PACKAGES_DIR;
        p.dataDir = data.string();
        std::string err;
        win = sdl::Window::open(p.stage, err, w, h);
        if (!win) return;
        win->renderer().useArt(artDir(), &p.trace);  // drawn from its art, as the game is
        p.stage.setRenderer(&win->renderer());
        session = std::make_unique<HubSession>(p, loader, nullptr, 20270105);
    }
    ~HubWindow() {
        session.reset();
        p.stage.setRenderer(nullptr);
        std::filesystem::remove_all(data);
    }
    Hub& hub() const { return session->hub; }
    bool run(const std::string& text) {
        ScriptError err;
        auto s = parseScriptText(text, "bench", err);
        std::string message;
        ScriptRunner r(p, session->host, std::cerr);
        if (s && r.run(*s, message) == 0) return true;
        std::cerr << "bench script: " << (s ? message : err.message) << "\n";
        return false;
    }
    rt::Game* game() const {
        auto pkg = hub().package();
        return pkg && pkg->instance ? static_cast<rt::LevelPackage*>(pkg->instance)->game() : nullptr;
    }
    // Level N through the map, past its title screen to its first view.
    bool enterLevel(int n) {
        hub().progress.lev = n;
        hub().progress.levelopen_[size_t(n)] = true;
        hub().main()->gotoAndStop("game");
        for (int i = 0; i < 300 && hub().levelLabel() != "start"; ++i) p.stage.tick();
        for (int i = 0; i < 3; ++i) p.stage.tick();
        rt::Game* g = game();
        if (!g) return false;
        g->goto_play();
        p.stage.tick();
        g->goto_nexts();
        for (int i = 0; i < 3; ++i) p.stage.tick();
        return hub().levelLabel() != "start";
    }
    void leaveLevel() {
        hub().levelSelectfun();
        for (int i = 0; i < 90; ++i) {
            session->ads.closeInterstitial();
            p.stage.tick();
        }
    }
};

// Ten seconds of the virtual clock inside level 1, the player doing nothing.
void BM_IdleLevelInHub(benchmark::State& st) {
    HubWindow a(int(st.range(0)), int(st.range(1)));
    if (!a.win) return st.SkipWithError("no dummy window");
    if (!a.run("wait 3500\ntap play_btnm") || !a.enterLevel(1)) return st.SkipWithError("level 1 did not open");
    a.run("wait 2000");
    uint64_t draws = 0;
    double ms = 0;
    for (auto _ : st) {
        // (the interstitial that comes every ten minutes or so covers the clock: closed at once)
        a.session->ads.closeInterstitial();
        uint64_t d0 = a.win->renderer().framesDrawn();
        double t0 = sdl::realMs();
        for (int i = 0; i < 300; ++i) a.p.stage.tick();
        ms += sdl::realMs() - t0;
        draws += a.win->renderer().framesDrawn() - d0;
    }
    st.counters["redraws_per_10s"] = double(draws) / double(st.iterations());
    // the share of one core that the ticks of ten real seconds would take
    st.counters["core_pct"] = ms / double(st.iterations()) / 10000 * 100;
}
BENCHMARK(BM_IdleLevelInHub)->Args({800, 480})->Args({2400, 1080})->Unit(benchmark::kMillisecond);

// Every view of level 1 drawn from nothing (as after a view change), and the slowest of them.
void BM_LevelViewFromNothing(benchmark::State& st) {
    HubWindow a(int(st.range(0)), int(st.range(1)));
    if (!a.win) return st.SkipWithError("no dummy window");
    if (!a.run("wait 3500\ntap play_btnm") || !a.enterLevel(1)) return st.SkipWithError("level 1 did not open");
    rt::Game* g = a.game();
    std::vector<int> views;
    for (auto& v : g->rt.data.views) views.push_back(v.view);
    double slowest = 0, total = 0;
    long allocs = 0, draws = 0;
    uint64_t rasterised = 0;
    for (auto _ : st) {
        st.PauseTiming();
        for (int v : views) {
            g->gotoView(v);
            for (int i = 0; i < 3; ++i) a.p.stage.tick();
            double t0 = sdl::realMs();
            const int n = 5;
            uint64_t made = a.win->renderer().art().rasterised();
            for (int i = 0; i < n; ++i) {
                a.win->renderer().forget();
                allocs += allocationsIn([&] { a.p.stage.redrawNow(); });
                ++draws;
            }
            double ms = (sdl::realMs() - t0) / n;
            rasterised += a.win->renderer().art().rasterised() - made;
            total += ms;
            slowest = std::max(slowest, ms);
        }
        st.ResumeTiming();
    }
    st.counters["views"] = double(views.size());
    st.counters["ms_per_view"] = total / double(st.iterations() * views.size());
    st.counters["ms_slowest_view"] = slowest;
    st.counters["allocs_per_draw"] = double(allocs) / double(draws);
    st.counters["rasterised_while_timed"] = double(rasterised);
}
BENCHMARK(BM_LevelViewFromNothing)->Args({800, 480})->Args({2400, 1080})->Iterations(3)->Unit(benchmark::kMillisecond);

// One frame of the level map scrolling: the strip moved, the tick run, the frame drawn. The
// first pass down the strip (untimed) draws every picture for the first time, which allocates
// (allocs_first_pass, a frame); the timed frames scroll the same way again. Arguments: the
// window's size, and whether the strip is cached as a picture (as the map has it) or not.
void BM_MapScrollFrame(benchmark::State& st) {
    HubWindow a(int(st.range(0)), int(st.range(1)));
    if (!a.win) return st.SkipWithError("no dummy window");
    if (!a.run("wait 3500\ntap play_btnm\nwait 500")) return st.SkipWithError("no level map");
    Clip* strip = a.hub().find("comm1.commonlevel1");
    if (!strip) return st.SkipWithError("no map strip");
    strip->setCacheAsBitmap(st.range(2) != 0);  // 0: drawn as any clip, for comparison
    double lowest = -(strip->height() - Stage::kHeight);
    int i = 0;
    auto scroll = [&] { strip->setY(-double(i++ % 200) * 3.7 * (lowest < 0 ? 1 : 0)); };
    long first = 0;
    for (int k = 0; k < 200; ++k) {
        scroll();
        first += allocationsIn([&] { a.p.stage.tick(); });
    }
    sdl::SdlRenderer& r = a.win->renderer();
    uint64_t tiles = r.layerTilesDrawn();
    long allocs = 0;
    size_t layer = 0;
    for (auto _ : st) {
        scroll();
        allocs += allocationsIn([&] { a.p.stage.tick(); });
        layer = std::max(layer, r.layerBytes());
    }
    st.counters["allocs_first_pass"] = double(first) / 200;
    st.counters["allocs_per_frame"] = double(allocs) / double(st.iterations());
    st.counters["tiles_per_frame"] = double(r.layerTilesDrawn() - tiles) / double(st.iterations());
    st.counters["layer_MiB"] = double(layer) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MapScrollFrame)
    ->Args({800, 480, 1})
    ->Args({2400, 1080, 1})
    ->Args({800, 480, 0})
    ->Args({2400, 1080, 0})
    ->Unit(benchmark::kMicrosecond);

// The window's renderer, counting the allocations made while it draws.
struct CountingRenderer : Renderer {
    Renderer& inner;
    explicit CountingRenderer(Renderer& r) : inner(r) {}
    void draw(Stage& stage) override {
        drawing = true;
        inner.draw(stage);
        drawing = false;
    }
    bool shot(Stage& stage, const std::string& file) override { return inner.shot(stage, file); }
};

// A level's steady frame that redraws: its clock text changing, nothing else (one a second in play).
// allocs_per_second counts everything the ticks do (the hub's timers too), allocs_per_redraw
// only what drawing does.
void BM_SteadyRedrawAllocations(benchmark::State& st) {
    HubWindow a(800, 480);
    if (!a.win) return st.SkipWithError("no dummy window");
    if (!a.run("wait 3500\ntap play_btnm") || !a.enterLevel(1)) return st.SkipWithError("level 1 did not open");
    a.run("wait 3000");
    CountingRenderer counted(a.win->renderer());
    a.p.stage.setRenderer(&counted);
    drawAllocations = 0;
    long allocs = 0, draws = 0;
    for (auto _ : st) {
        // a second of play: the clock moves once (the interstitial that comes every ten minutes
        // or so, covering it, closed at once, outside what is counted)
        a.session->ads.closeInterstitial();
        uint64_t d0 = a.win->renderer().framesDrawn();
        allocs += allocationsIn([&] {
            for (int i = 0; i < 30; ++i) a.p.stage.tick();
        });
        draws += long(a.win->renderer().framesDrawn() - d0);
    }
    a.p.stage.setRenderer(&a.win->renderer());
    st.counters["allocs_per_second"] = double(allocs) / double(st.iterations());
    st.counters["allocs_per_redraw"] = double(drawAllocations.load()) / double(std::max(1L, draws));
    st.counters["redraws_per_second"] = double(draws) / double(st.iterations());
}
BENCHMARK(BM_SteadyRedrawAllocations)->Unit(benchmark::kMillisecond);

// Every view of levels 1 to 10 drawn once: the most the text cache held meanwhile.
void BM_TextCacheAfterTenLevels(benchmark::State& st) {
    HubWindow a(int(st.range(0)), int(st.range(1)));
    if (!a.win) return st.SkipWithError("no dummy window");
    if (!a.run("wait 3500\ntap play_btnm")) return st.SkipWithError("no level map");
    size_t peak = 0, peakTexts = 0;
    for (auto _ : st) {
        for (int n = 1; n <= 10; ++n) {
            if (!a.enterLevel(n)) return st.SkipWithError("a level did not open");
            rt::Game* g = a.game();
            for (auto& v : g->rt.data.views) {
                g->gotoView(v.view);
                for (int i = 0; i < 3; ++i) a.p.stage.tick();
                peak = std::max(peak, a.win->renderer().cachedTextBytes());
                peakTexts = std::max(peakTexts, a.win->renderer().cachedTexts());
            }
            a.leaveLevel();
        }
    }
    st.counters["texts_at_most"] = double(peakTexts);
    st.counters["text_MiB_at_most"] = double(peak) / (1024.0 * 1024.0);
}
BENCHMARK(BM_TextCacheAfterTenLevels)->Args({800, 480})->Args({2400, 1080})->Iterations(1)->Unit(benchmark::kMillisecond);

// A busy view: a room's picture over the screen and 30 clips with art on it, as a level's main
// view is. A plain stage in a dummy window, drawn from nothing (as after a view change).
struct BusyView {
    Trace trace;
    std::vector<std::unique_ptr<ClipDef>> defs;
    Stage stage{trace};
    std::unique_ptr<sdl::Window> win;
    explicit BusyView(int w, int h) {
        useDummyDrivers();
        std::string err;
        win = sdl::Window::open(stage, err, w, h);
        if (!win) return;
        win->renderer().useArt(artDir(), &trace);
        stage.setRenderer(&win->renderer());
        std::vector<std::string> things;
        for (auto& n : art::names())
            if (n.rfind("quintarro/", 0) == 0 && n != "quintarro/lounge" && things.size() < 30) things.push_back(n);
        add("quintarro/lounge", {0, 0, 800, 480});
        for (size_t i = 0; i < things.size(); ++i)
            add(things[i], {20 + double(i % 6) * 130, 20 + double(i / 6) * 90, 110, 76});
    }
    ~BusyView() {
        stage.setRenderer(nullptr);
        win.reset();
    }
    void add(const std::string& art, Rect r) {
        auto def = std::make_unique<ClipDef>();
        def->width = r.w;
        def->height = r.h;
        def->look.shape = Shape::Rect;
        def->look.fill = Color::rgb(0x808080);
        def->look.art = art;
        ClipPtr c = stage.create(*def, "thing", 0);
        c->setPos(r.x, r.y);
        stage.root().addChild(c);
        defs.push_back(std::move(def));
    }
    size_t clips() const { return defs.size(); }
};

// The busy view drawn again from nothing, its art already rasterised at its sizes.
void BM_BusyArtView(benchmark::State& st) {
    BusyView v(int(st.range(0)), int(st.range(1)));
    if (!v.win) return st.SkipWithError("no dummy window");
    v.stage.redrawNow();
    uint64_t made = v.win->renderer().art().rasterised();
    for (auto _ : st) {
        v.win->renderer().forget();
        v.stage.redrawNow();
    }
    st.counters["clips_with_art"] = double(v.clips());
    st.counters["rasterised_while_timed"] = double(v.win->renderer().art().rasterised() - made);
    st.counters["art_MiB"] = double(v.win->renderer().art().bytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BusyArtView)->Args({800, 480})->Args({2400, 1080})->Unit(benchmark::kMillisecond);

// The busy view's first draw: every picture read and rasterised at its size.
void BM_BusyArtViewUncached(benchmark::State& st) {
    BusyView v(int(st.range(0)), int(st.range(1)));
    if (!v.win) return st.SkipWithError("no dummy window");
    for (auto _ : st) {
        v.win->renderer().useArt(artDir(), &v.trace);  // an empty art cache, the files not yet read
        v.stage.invalidate();
        v.stage.redrawNow();
    }
    st.counters["clips_with_art"] = double(v.clips());
}
BENCHMARK(BM_BusyArtViewUncached)->Args({800, 480})->Args({2400, 1080})->Unit(benchmark::kMillisecond);

// From nothing to the main page drawn: SDL and the window started, the hub built and started,
// its start-up played on the virtual clock as fast as it goes (the intro's own length is
// virtual_ms; a player waits that long).
void BM_StartToMainPage(benchmark::State& st) {
    double virtualMs = 0;
    for (auto _ : st) {
        auto a = std::make_unique<HubWindow>(800, 480);
        if (!a->win) return st.SkipWithError("no dummy window");
        a->p.stage.invalidate();
        a->p.stage.redrawNow();
        int ticks = 0;
        while (a->hub().screen() != "mainpage" && ticks < 3000) a->p.stage.tick(), ++ticks;
        a->p.stage.tick();  // the main page drawn
        virtualMs = a->p.stage.now();
        st.PauseTiming();
        a.reset();
        st.ResumeTiming();
    }
    st.counters["virtual_ms"] = virtualMs;
}
BENCHMARK(BM_StartToMainPage)->Unit(benchmark::kMillisecond)->Iterations(5);

// Resident memory with the level of the most views loaded and every view drawn at 2400 x 1080,
// its art and text caches holding what they may.
void BM_ResidentWithLargestLevel(benchmark::State& st) {
    HubWindow a(2400, 1080);
    if (!a.win) return st.SkipWithError("no dummy window");
    if (!a.run("wait 3500\ntap play_btnm")) return st.SkipWithError("no level map");
    double atMap = residentMiB();
    int largest = 1;
    size_t most = 0;
    for (auto& l : shippedLevels()) {
        if (!a.enterLevel(l.number)) continue;
        if (a.game()->rt.data.views.size() > most) most = a.game()->rt.data.views.size(), largest = l.number;
        a.leaveLevel();
    }
    double peak = 0;
    for (auto _ : st) {
        if (!a.enterLevel(largest)) return st.SkipWithError("the largest level did not open");
        rt::Game* g = a.game();
        for (auto& v : g->rt.data.views) {
            g->gotoView(v.view);
            for (int i = 0; i < 3; ++i) a.p.stage.tick();
            peak = std::max(peak, residentMiB());
        }
    }
    st.counters["level"] = largest;
    st.counters["views"] = double(most);
    st.counters["rss_MiB_at_map"] = atMap;
    st.counters["rss_MiB_peak"] = peak;
    st.counters["art_MiB"] = double(a.win->renderer().art().bytes()) / (1024.0 * 1024.0);
    st.counters["text_MiB"] = double(a.win->renderer().cachedTextBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ResidentWithLargestLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

// The yardstick: a bare SDL2 program's animated frame, a cleared screen and one moving text.
void BM_BareAnimatedFrame(benchmark::State& st) {
    useDummyDrivers();
    int w = int(st.range(0)), h = int(st.range(1));
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    TTF_Init();
    SDL_Window* win = SDL_CreateWindow("bare", 0, 0, w, h, 0);
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, 0);
    TTF_Font* font = TTF_OpenFont(sdl::kFontPath, 14);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, "Escape", SDL_Color{0, 0, 0, 255});
    SDL_Texture* text = SDL_CreateTextureFromSurface(r, s);
    SDL_Rect dst{0, h / 2, s->w, s->h};
    SDL_FreeSurface(s);
    int i = 0;
    for (auto _ : st) {
        dst.x = i++ % (w - dst.w);
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, text, nullptr, &dst);
        SDL_RenderPresent(r);
    }
    SDL_DestroyTexture(text);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BareAnimatedFrame)->Args({800, 480})->Args({2400, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
