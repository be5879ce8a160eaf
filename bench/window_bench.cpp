// The window's cost per frame: a busy view drawn with the software renderer, and an idle frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_sdl.h"

using namespace esc;

namespace {

// A view like a busy room: 30 clips of every shape, 10 of them captioned, one glowing.
struct BusyView {
    Trace trace;
    std::vector<std::unique_ptr<ClipDef>> defs;
    Stage stage{trace};
    std::unique_ptr<sdl::Window> win;

    BusyView() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        std::string err;
        win = sdl::Window::open(stage, err);
        if (!win) return;
        const Shape shapes[] = {Shape::Rect, Shape::RoundRect, Shape::Ellipse, Shape::Triangle, Shape::Diamond,
                                Shape::Star};
        for (int i = 0; i < 30; ++i) {
            auto d = std::make_unique<ClipDef>();
            d->width = 120;
            d->height = 70;
            d->autoPlay = false;
            d->look.shape = shapes[i % 6];
            d->look.fill = Color::rgb(0x204060 + uint32_t(i) * 0x050301);
            d->look.outline = Color::rgb(0x101010);
            if (i % 3 == 0) d->look.caption = "item " + std::to_string(i);
            ClipPtr c = stage.create(*d, "c" + std::to_string(i), 0);
            c->setPos((i % 6) * 130 + 10, (i / 6) * 90 + 20);
            if (i % 4 == 1) c->setAlpha(0.6);
            if (i == 7) c->setFilters({Glow{}});
            stage.root().addChild(c);
            defs.push_back(std::move(d));
        }
        stage.setRenderer(&win->renderer());
    }
    ~BusyView() { stage.setRenderer(nullptr); }
};

void BM_DrawBusyView(benchmark::State& st) {
    BusyView v;
    if (!v.win) return st.SkipWithError("no dummy window");
    v.stage.redrawNow();  // text textures made once, as in the game
    for (auto _ : st) {
        v.win->renderer().forget();  // drawn from nothing each time, as after a view change
        v.stage.redrawNow();
    }
    st.counters["draws"] = double(v.stage.draws());
}
BENCHMARK(BM_DrawBusyView)->Unit(benchmark::kMillisecond);

// A frame where nothing changed: the tick runs, nothing is drawn, the cursor check is skipped.
void BM_IdleFrame(benchmark::State& st) {
    BusyView v;
    if (!v.win) return st.SkipWithError("no dummy window");
    v.stage.tick();
    uint64_t before = v.stage.draws();
    for (auto _ : st) {
        v.stage.tick();
        v.win->wait(0, sdl::Window::Input::Game);
        v.win->refreshCursor();
    }
    if (v.stage.draws() != before) st.SkipWithError("an idle frame drew");
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
